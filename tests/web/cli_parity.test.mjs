// The module's searches against zarvell-cli's: the same inputs (a share link's options are
// zarvell-cli's) and list give the same text byte for byte, and the results table the
// same CSV and JSON, in search order and best first, with and without equivalent orderings.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Z, allRangesList, runCli, search, stateOf, tableOf, writeScratch } from './support.mjs';

const lists = {
  builtin: Z.builtinList(),
  allRanges: allRangesList,
  small: 'begin "Drawer A"\n100,1\n220,1\n470,1\n1000,1\n2200,5\n4700,5\nend\nbegin B\n330,0.5\n100,1\nend\n',
};

const cases = [
  { name: 'a 3R S P divider', calculator: 'divider', query: 'ratio=0.3&tol=2&arrangement=3RSP', list: 'builtin' },
  { name: 'a divider with the initial inputs', calculator: 'divider', query: '', list: 'builtin' },
  { name: 'a divider with a fixed resistor', calculator: 'divider', query: 'ratio=0.3&tol=2&arrangement=3RSP&fix=R1=2700:1', list: 'builtin' },
  { name: 'a divider with impedance windows', calculator: 'divider', query: 'ratio=0.6&tol=0.2&input-impedance=1k:20k&output-impedance=500:5k&arrangement=3R2SS', list: 'allRanges' },
  { name: 'a divider with every design check', calculator: 'divider', query: 'ratio=0.5&tol=3&vin=12&max-power=0.25&tcr=100&temp=-40:85&arrangement=3RS2S', list: 'builtin' },
  { name: 'a ratio no divider reaches', calculator: 'divider', query: 'ratio=1.5', list: 'builtin' },
  { name: 'a feedback divider with the initial inputs', calculator: 'psu', query: '', list: 'builtin' },
  { name: 'a feedback divider pondering two fixed resistors', calculator: 'psu', query: 'show-ponderings&fix=R1=2700:1&fix=R2=2700:1', list: 'builtin' },
  { name: 'a known device', calculator: 'psu', query: 'vout-max=3.4&vout-min=3.2&device=4&arrangement=3RSP', list: 'builtin' },
  { name: 'a minimum divider current', calculator: 'psu', query: 'vout-max=12.5&vout-min=11.5&idiv-min=50&arrangement=3RPS', list: 'small' },
  { name: 'the PSU input check', calculator: 'psu', query: 'vout-max=1&vout-min=2', list: 'builtin', stopped: true },
  { name: 'a power limit without a voltage', calculator: 'divider', query: 'max-power=0.00004', list: 'builtin', stopped: true },
  { name: 'temperatures upside down', calculator: 'value', query: 'value=1234&tcr=100&temp=85:-40', list: 'builtin', stopped: true },
  { name: 'a power limit below four decimals', calculator: 'value', query: 'value=10k&tol=5&vin=0.5&max-power=0.00002', list: 'builtin' },
  { name: 'a value of three in parallel', calculator: 'value', query: 'value=1234&tol=0.5&arrangement=3RP', list: 'builtin' },
  { name: 'a value from every range', calculator: 'value', query: 'value=4k7&tol=1&arrangement=2RS&vin=5', list: 'allRanges' },
  { name: 'a value from two named drawers', calculator: 'value', query: 'value=330&tol=5&arrangement=3RP', list: 'small' },
  { name: 'a divider listed by its yield', calculator: 'divider', query: 'ratio=0.25&tol=1.5&arrangement=3RSP&accept-yield=90&yield=uniform', list: 'builtin' },
  { name: 'a feedback divider with its yield', calculator: 'psu', query: 'arrangement=3RS2S&yield&tcr=50&temp=0:70', list: 'builtin' },
  { name: 'the loosest tolerances of two drawers', calculator: 'value', query: 'value=330&tol=5&arrangement=2RS&loosest&accept-yield=99', list: 'small' },
];

// zarvell-cli's options for a link's query, written out independently of the module.
function optionsOf(query) {
  return query === '' ? [] : query.split('&').map((part) => `--${part}`);
}

describe('the module searches as zarvell-cli does', () => {
  for (const c of cases) {
    describe(c.name, () => {
      const list = lists[c.list];
      const listFile = writeScratch('list.reslist', list);
      const found = search(c.calculator, stateOf(c.calculator, c.query), list);
      const cli = (...more) => runCli([c.calculator, ...optionsOf(c.query), '--list', listFile, ...more]);

      test('the text is byte for byte the same', () => {
        const native = cli();
        assert.equal(native.status, c.stopped ? 1 : 0, native.stderr);
        assert.equal(found.text, native.stdout);
        assert.equal(found.done.error, null);
      });

      test('CSV and JSON are those of --format, in search order and best first', () => {
        const table = tableOf(c.calculator, found);
        table.sortBy('search_order', false);
        const csv = cli('--format', 'csv').stdout;
        assert.equal(table.csv(), csv);
        assert.equal(found.done.found, csv.split('\r\n').length - 2);
        assert.equal(table.json(), cli('--format', 'json').stdout);
        table.sortBy('best', false);
        assert.equal(table.csv(), cli('--format', 'csv', '--sort', 'best').stdout);
        table.hideEquivalent(true);
        assert.equal(table.csv(), cli('--format', 'csv', '--sort', 'best', '--unique').stdout);
      });

      test('the arguments the module gives run the same search', () => {
        const args = JSON.parse(Z.cliArgs(c.calculator, JSON.stringify(stateOf(c.calculator, c.query))));
        assert.equal(args[0], c.calculator);
        assert.equal(runCli([...args, '--list', listFile]).stdout, found.text);
      });
    });
  }
});

describe('a design check that cannot apply', () => {
  const cases = [
    ['divider', 'tol=2&max-power=0.25', 'Max power needs the voltage across the resistors'],
    ['value', 'temp=30:20', 'Min temperature is higher than max'],
    ['psu', 'tcr=50&temp=70:0&vout-min=6', 'Min temperature is higher than max'],
  ];
  for (const [calculator, query, reason] of cases)
    test(`stops the ${calculator} search with its reason in the status line`, () => {
      const found = search(calculator, stateOf(calculator, query), lists.builtin);
      assert.equal(found.text, `Error - ${reason}\n`);
      assert.equal(found.done.status, `Stopped by the input check: ${reason}.`);
      assert.equal(found.done.found, 0);
    });
});

describe('a list that does not read', () => {
  const list = 'begin\n100,1\n1k,1\nend\n';
  const found = search('value', stateOf('value', ''), list);
  const native = runCli(['value', '--list', writeScratch('bad.reslist', list)]);

  test('stops before the search with zarvell-cli\'s message and line', () => {
    assert.equal(native.status, 1);
    assert.equal(found.text, native.stdout);
    assert.equal(found.done.errorLine, 3);
    assert.equal(`${found.done.error.replace(/\.$/, '')} (line 3 of the list).\n`, native.stderr);
    assert.equal(found.done.status, 'Stopped by an error in line 3 of the list.');
    assert.equal(found.done.found, 0);
  });
});

describe('a search past the text\'s 100,000 lines', () => {
  const found = search('divider', stateOf('divider', 'ratio=0.5&tol=20&arrangement=3RSP'), lists.builtin);
  const native = runCli(['divider', '--ratio', '0.5', '--tol', '20', '--arrangement', '3RSP']);

  test('hands on the lines zarvell-cli prints first, then the window\'s overflow line', () => {
    const lines = found.text.split('\n');
    assert.equal(lines.length, 100002);
    assert.equal(lines.slice(0, 100000).join('\n'), native.stdout.split('\n').slice(0, 100000).join('\n'));
    assert.match(lines[100000], /^Stopped after 100,000 lines, all the results area holds\./);
  });

  test('keeps the best 100,000 of all it found and hands them on after the last lines', () => {
    const all = native.stdout.split('\n').length - 3;
    assert.ok(all > 100000);
    assert.equal(found.done.found, all);
    assert.equal(tableOf('divider', found).rowCount(), 100000);
    assert.equal(found.done.status, `Stopped at the 100,000-line limit of the text; the table holds the best 100,000 of ${all.toLocaleString('en-US')}`);
    assert.deepEqual(found.order.slice(-2), ['records', 'done']);
  });

  test('tells its progress as it goes and snapshots at most the best 1,000', () => {
    const fractions = found.progress.map((p) => p.fraction);
    assert.ok(fractions.length > 0);
    assert.deepEqual(fractions, [...fractions].sort((a, b) => a - b));
    assert.equal(fractions.at(-1), 1);
    assert.equal(found.progress.at(-1).found, found.done.found);
    for (const bytes of found.snapshots) {
      const snapshot = new Z.ResultTable('divider', 'standard', JSON.stringify(found.done.rangeNames));
      const rows = JSON.parse(snapshot.load(bytes)).rows;
      assert.ok(rows > 0 && rows <= 1000);
    }
  });
});

// The board's values, typed as the page's dialog takes them, count the same new values as
// zarvell-cli's --board; the table ranked by them is --sort reuse, and the filter --max-new.
describe('a board of values already placed', () => {
  const list = lists.small;
  const listFile = writeScratch('list.reslist', list);
  const query = 'value=330&tol=5&arrangement=3RP';
  const cli = (...more) => runCli(['value', ...optionsOf(query), '--list', listFile, '--board', '1k, 470/1%\n2k2', ...more]);

  test('the counts, the reuse ranking and the table are zarvell-cli\'s', () => {
    const found = search('value', stateOf('value', query), list, { values: '1k, 470/1%\n2k2', maxNew: null });
    assert.equal(found.done.columns, 'standard+board');
    const table = tableOf('value', found);
    table.sortBy('search_order', false);
    assert.equal(table.csv(), cli('--format', 'csv').stdout);
    table.sortBy('best', false);
    table.sortBy('new_values', false);
    const reuse = cli('--format', 'csv', '--sort', 'reuse').stdout;
    assert.equal(table.csv(), reuse);
    assert.match(reuse.split('\r\n')[0], /,new_values$/);
  });

  test('at most one new value keeps the lines zarvell-cli keeps', () => {
    const found = search('value', stateOf('value', query), list, { values: '1k, 470/1%\n2k2', maxNew: 1 });
    const native = cli('--max-new', '1');
    assert.equal(native.status, 0, native.stderr);
    assert.equal(found.text, native.stdout);
    assert.ok(found.done.found > 0);
  });

  test('a value that does not read ends the search before it begins, named', () => {
    const found = search('value', stateOf('value', query), list, { values: '1k, 4m7', maxNew: null });
    assert.match(found.done.error, /^The board value "4m7" does not read/);
    assert.equal(Z.boardCheck('1k, 4m7'), JSON.stringify({ error: found.done.error }));
    assert.equal(JSON.parse(Z.boardCheck('1k,\n2k2')).sentence, '2 values on the board.');
  });
});
