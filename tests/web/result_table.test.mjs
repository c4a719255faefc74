// The results table on the page: the window's columns, cells and ordering, and a refusal
// of bytes that are no records a search made.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Z, search, stateOf, tableOf } from './support.mjs';

const found = search('divider', stateOf('divider', 'ratio=0.3&tol=2&arrangement=3RSP'), Z.builtinList());
const powered = search('divider', stateOf('divider', 'ratio=0.3&tol=2&arrangement=3RSP&vin=10'), Z.builtinList());
const columnNames = (table) => JSON.parse(table.columns()).map((c) => c.name);

describe('the columns', () => {
  test('come in the window\'s order: what a choice is made on first', () => {
    const names = columnNames(tableOf('divider', found));
    assert.deepEqual(names.slice(0, 11), ['arrangement', 'r1_ohm', 'r1_tol_pct', 'r2_ohm', 'r2_tol_pct', 'r3_ohm',
      'r3_tol_pct', 'worst_error_pct', 'nominal_dev_pct', 'low_dev_pct', 'high_dev_pct']);
    assert.equal(names.at(-1), 'search_order');
    assert.ok(!names.includes('p1_w'));
  });

  test('add the powers where the records carry them', () => {
    assert.equal(powered.done.columns, 'extended');
    const names = columnNames(tableOf('divider', powered));
    assert.ok(names.includes('p1_w') && names.includes('r3_range'));
  });

  test('have the window\'s headings and tooltips', () => {
    const [, r1] = JSON.parse(tableOf('divider', found).columns());
    assert.deepEqual(r1, { name: 'r1_ohm', heading: 'R1 (Ω)', toolTip: "R1 (Ω): the part's resistance" });
  });
});

describe('the rows', () => {
  const table = tableOf('divider', found);

  test('show the figures with the table\'s decimals and separators', () => {
    const cells = JSON.parse(table.row(0));
    assert.equal(cells[0], '3R S P');
    assert.equal(cells[5], '330,000.00');
    assert.match(cells[12], /^0\.\d{6}$/);
  });

  test('tint only the deviations, from 0 to 1', () => {
    const closeness = JSON.parse(table.closeness(0));
    const names = columnNames(table);
    closeness.forEach((value, column) => {
      if (['worst_error_pct', 'low_dev_pct', 'high_dev_pct'].includes(names[column]))
        assert.ok(value >= 0 && value <= 1);
      else
        assert.equal(value, null);
    });
  });

  test('sort by a column, the others staying best first, and back to best first', () => {
    const worst = (row) => Number(JSON.parse(table.row(row))[7]);
    assert.deepEqual(JSON.parse(table.sortBy('worst_error_pct', true)), {});
    assert.ok(worst(0) >= worst(table.rowCount() - 1));
    table.sortBy('best', false);
    assert.ok(worst(0) <= worst(table.rowCount() - 1));
  });

  test('hide equivalent orderings: 3R S P\'s R2 and R3 trade places', () => {
    table.hideEquivalent(true);
    const hidden = table.rowCount();
    table.hideEquivalent(false);
    assert.ok(hidden < table.rowCount() && hidden >= table.rowCount() / 2);
  });

  test('take a search\'s records in parts, the order and hiding told first, as from one load', () => {
    const whole = tableOf('divider', found);
    whole.hideEquivalent(true);
    whole.sortBy('worst_error_pct', true);
    const parts = new Z.ResultTable('divider', found.done.columns, JSON.stringify(found.done.rangeNames));
    parts.hideEquivalent(true);
    parts.sortBy('worst_error_pct', true);
    const partBytes = 7 * Z.recordBytes;
    assert.ok(found.records.length > 3 * partBytes);
    for (let start = 0; start < found.records.length; start += partBytes) {
      assert.ok('records' in JSON.parse(parts.append(found.records.subarray(start, start + partBytes))));
    }
    assert.equal(parts.rowCount(), 0);
    assert.deepEqual(JSON.parse(parts.arrange()), { rows: whole.rowCount() });
    for (let row = 0; row < whole.rowCount(); row += 1) assert.equal(parts.row(row), whole.row(row));
    whole.delete();
    parts.delete();
  });

  test('copy as tab-separated text with a heading line', () => {
    const lines = table.copyText(0, 1).split('\n');
    assert.equal(lines.length, 4);
    assert.equal(lines[0].split('\t')[1], 'R1 (Ω)');
    assert.equal(lines[1].split('\t')[5], '330000.00');
  });

  test('plot from worst low to worst high on a scale that holds them and the target', () => {
    const plot = JSON.parse(table.plot(0, 30));
    assert.equal(plot.rows.length, 30);
    assert.equal(plot.axisTitle, 'Ratio (output / input)');
    assert.equal(plot.target, 0.3);
    for (const row of plot.rows)
      assert.ok(plot.scaleLow <= row.low && row.low <= row.high && row.high <= plot.scaleHigh);
    assert.equal(plot.rows[0].label, '56 / 24 / 330,000');
    assert.ok(plot.ticks.every((t) => t.value >= plot.scaleLow && t.value <= plot.scaleHigh));
  });

  test('answer an error for a row the table lacks or a column it does not know', () => {
    assert.deepEqual(JSON.parse(table.row(table.rowCount())), { error: `no row ${table.rowCount()}` });
    assert.deepEqual(JSON.parse(table.sortBy('colour', false)), { error: "no column 'colour' to sort by" });
  });
});

describe('bytes that are no records a search made', () => {
  const load = (calculator, bytes, columns = 'standard', names = '[]') =>
    JSON.parse(new Z.ResultTable(calculator, columns, names).load(bytes));
  const recordSize = found.records.length / found.done.found;

  test('are refused whole', () => {
    assert.match(load('divider', found.records.slice(0, recordSize + 1)).error, /no whole number of records/);
    const arrangement = found.records.slice(0, recordSize);
    new DataView(arrangement.buffer).setInt32(4, 99, true);
    assert.match(load('divider', arrangement).error, /record 1 is not one a search makes/);
    assert.match(load('value', found.records).error, /of another calculator/);
  });

  test('and so is a table asked for what there is not', () => {
    assert.match(load('oscillator', found.records).error, /unknown calculator/);
    assert.match(load('divider', found.records, 'wide').error, /unknown column set/);
    assert.match(load('divider', found.records, 'standard', '{"a": 1}').error, /no JSON array of texts/);
  });

  test('while no records at all make an empty table', () => {
    assert.deepEqual(load('divider', new Uint8Array(0)), { rows: 0 });
  });
});
