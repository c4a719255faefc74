// The list's calls against zarvell-cli: the built-in list, the values-considered report
// and the range blocks of a standard series.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Z, allRangesList, runCli, writeScratch } from './support.mjs';

describe('the built-in list', () => {
  test('is zarvell-cli\'s', () => assert.equal(Z.builtinList(), runCli(['builtin-list']).stdout));
});

describe('the values-considered report', () => {
  test('is zarvell-cli\'s, with the names of the ranges switched on', () => {
    const report = JSON.parse(Z.valuesConsidered(allRangesList));
    assert.equal(report.lines, runCli(['considered', '--list', writeScratch('all.reslist', allRangesList)]).stdout);
    assert.equal(report.error, null);
    assert.equal(report.line, null);
    assert.equal(report.rangeNames.length, 7);
    assert.equal(report.rangeNames[0], '0.125W RS Metal Film');
  });

  test('of a list that does not read has the lines before it, the message and the line', () => {
    const list = 'begin x\n100,1\n\n220;1\nend\n';
    const report = JSON.parse(Z.valuesConsidered(list));
    const native = runCli(['considered', '--list', writeScratch('bad.reslist', list)]);
    assert.equal(report.lines, native.stdout);
    assert.equal(`${report.error} (line ${report.line} of the list).\n`, native.stderr);
    assert.equal(report.line, 4);
  });
});

describe('a series block', () => {
  const blocks = [
    ['E96', '10R', '1M', '1'],
    ['E24', '1k', '10k', ''],
    ['e192', '0.1', '0.2', '0.25'],
    ['E3', '1', '1e12', ''],
  ];
  for (const [series, from, to, tol] of blocks)
    test(`${series} from ${from} to ${to} is zarvell-cli's`, () => {
      const args = ['series', series, '--from', from, '--to', to, ...(tol ? ['--tol', tol] : [])];
      assert.deepEqual(JSON.parse(Z.seriesBlock(series, from, to, tol)), { text: runCli(args).stdout });
    });

  const refused = [
    ['E7', '1', '10', ''],
    ['E12', '10', '1', ''],
    ['E12', '0', '10', ''],
    ['E12', '1', '1e13', ''],
    ['E12', '1', '10', '-1'],
    ['E12', 'ten', '100', ''],
  ];
  for (const [series, from, to, tol] of refused)
    test(`${series} from ${from} to ${to} (tol '${tol}') is refused with zarvell-cli's message`, () => {
      const args = ['series', series, '--from', from, '--to', to, ...(tol ? ['--tol', tol] : [])];
      const native = runCli(args);
      assert.equal(native.status, 2);
      const problem = native.stderr.split('\n')[0].replace(/^zarvell-cli: /, '');
      assert.deepEqual(JSON.parse(Z.seriesBlock(series, from, to, tol)), { error: problem });
    });
});
