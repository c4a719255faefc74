// The list's calls against zarvell-cli: the built-in list, the values-considered report
// and the range blocks of a standard series.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Z, allRangesList, runCli, writeScratch } from './support.mjs';

const stockFixture = (name) => path.join(path.dirname(fileURLToPath(import.meta.url)), '../library/fixtures/stock', name);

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

// The page's import reads an inventory as zarvell-cli import-stock does, columns named or not.
describe('an inventory CSV', () => {
  const importing = (file, options, args) => {
    const csv = readFileSync(stockFixture(file), 'utf8');
    const named = { rangeName: file.replace(/\.csv$/, ''), ...options };
    return { stock: JSON.parse(Z.importStock(csv, JSON.stringify(named))), native: runCli(['import-stock', stockFixture(file), ...args]) };
  };

  test('with its columns found by their names is zarvell-cli\'s list, the skipped rows told', () => {
    const { stock, native } = importing('inventory_export.csv', {}, []);
    assert.equal(stock.list, native.stdout);
    assert.equal(stock.columns.value, 'Description');
    assert.equal(stock.skipped.length, 4);
    assert.match(native.stderr, new RegExp(`${stock.summary}\n$`));
  });

  test('with a range column and a least stock named is zarvell-cli\'s list', () => {
    const { stock, native } = importing('drawer_semicolon.csv', { group: 'Drawer', qty: 'Qty', minQty: 5 },
      ['--group-col', 'Drawer', '--qty-col', 'Qty', '--min-qty', '5']);
    assert.equal(stock.list, native.stdout);
    assert.deepEqual(stock.header, ['Value', 'Tolerance', 'Drawer', 'Qty', 'Note']);
  });

  test('naming a column it lacks is refused as zarvell-cli refuses it', () => {
    const { stock, native } = importing('drawer_semicolon.csv', { group: 'Shelf' }, ['--group-col', 'Shelf']);
    assert.equal(native.status, 1);
    assert.ok(native.stderr.includes(stock.error), `${stock.error} / ${native.stderr}`);
  });
});
