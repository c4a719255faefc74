// KTL_Zarvell.ini between the page and the window. fixtures/KTL_Zarvell.ini is a file the
// window itself wrote: it restored a file holding a few changed inputs of each calculator,
// the PSU tab and a list of two drawers, and saved its own over it as it closed. The module
// reads it as the window restores it and as zarvell-cli's --settings does, and writes it
// back byte for byte.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, test } from 'node:test';

import { Z, fixturePath, runCli, search, writeScratch } from './support.mjs';

const windowFile = fs.readFileSync(fixturePath('KTL_Zarvell.ini'), 'utf8');
const read = JSON.parse(Z.readSettings(windowFile));

describe('a settings file the window wrote', () => {
  test('gives the inputs and the list the window restores', () => {
    assert.equal(read.state.rceDiv_Ratio_Value, '0.3');
    assert.equal(read.state.rbDiv3RSP_Checked, 'True');
    assert.equal(read.state.cobPSUChips_ItemIndex, '4');
    assert.equal(read.state.PageControl1_ActivePage, 'TabSheet1');
    assert.match(read.list, /^; Drawer stock\nbegin "Drawer A"\n100,1\n/);
  });

  // The file's PSU windows stop at the PSU's input check, and zarvell-cli exits with 1.
  const stopped = { divider: false, psu: true, value: false };
  for (const calculator of ['divider', 'psu', 'value'])
    test(`searches ${calculator} as zarvell-cli --settings does`, () => {
      const native = runCli([calculator, '--settings', fixturePath('KTL_Zarvell.ini')]);
      assert.equal(native.status, stopped[calculator] ? 1 : 0, native.stderr);
      assert.equal(native.stdout.startsWith('Error - '), stopped[calculator]);
      assert.equal(search(calculator, read.state, read.list).text, native.stdout);
    });

  test('is written back byte for byte from what was read', () => {
    assert.equal(Z.writeSettings(JSON.stringify(read.state), read.list, windowFile), windowFile);
  });

  test('keeps the window\'s own keys when changed inputs are written over it', () => {
    const state = { ...read.state, rceDiv_Ratio_Value: '0.25', rbDiv3RSP_Checked: 'False', rbDiv3RPS_Checked: 'True' };
    const written = Z.writeSettings(JSON.stringify(state), 'begin\n100,1\nend\n', windowFile);
    for (const key of ['ResultsView', 'PixelsPerInch', 'ShowCmd', 'Visible'])
      assert.equal(written.match(new RegExp(`^${key}=.*$`, 'm'))?.[0], windowFile.match(new RegExp(`^${key}=.*$`, 'm'))?.[0]);
    assert.deepEqual(JSON.parse(Z.readSettings(written)), { state, list: 'begin\n100,1\nend\n' });
  });
});

describe('a settings file the page wrote', () => {
  test('is read by zarvell-cli --settings as the page searches', () => {
    const state = { ...JSON.parse(Z.defaultState()), rceResValue_Value: '0.33', rceResValTol_Value: '2', rbRV_2RP_Checked: 'False', rbRV_3RP_Checked: 'True', ValueVoltage_Value: '5' };
    const list = Z.builtinList().replace(/^;begin "0805 1%"/m, 'begin "0805 1%"');
    const file = writeScratch('KTL_Zarvell.ini', Z.writeSettings(JSON.stringify(state), list, ''));
    const native = runCli(['value', '--settings', file, '--format', 'csv']);
    assert.equal(native.status, 0, native.stderr);
    const found = search('value', state, list);
    const table = new Z.ResultTable('value', found.done.columns, JSON.stringify(found.done.rangeNames));
    table.load(found.records);
    table.sortBy('search_order', false);
    assert.equal(table.csv(), native.stdout);
  });

  test('holds numbers as the window\'s fields hold them', () => {
    const state = { ...JSON.parse(Z.defaultState()), rceDiv_Ratio_Value: '0.1234567' };
    assert.match(Z.writeSettings(JSON.stringify(state), '', ''), /^rceDiv_Ratio_Value=0\.123457$/m);
  });
});

describe('settings the window would not restore', () => {
  test('a file without FormVersion 1 gives a fresh start and no list', () => {
    assert.deepEqual(JSON.parse(Z.readSettings('[Misc]\nrceDiv_Ratio_Value=0.3\n')), {
      state: JSON.parse(Z.defaultState()),
      list: null,
    });
  });

  test('values a control cannot take keep the fresh start\'s', () => {
    const restored = JSON.parse(Z.readSettings('[Misc]\nFormVersion=1\nrceDiv_Ratio_Value=half\nPageControl1_ActivePage=tsNowhere\n'));
    assert.equal(restored.state.rceDiv_Ratio_Value, '0.5');
    assert.equal(restored.state.PageControl1_ActivePage, 'tsDiv');
  });

  test('a state that is no object of texts is refused', () => {
    assert.deepEqual(JSON.parse(Z.writeSettings('not json', '', '')), { error: 'the state is no JSON object' });
    assert.deepEqual(JSON.parse(Z.writeSettings('{"rceDiv_Tol_Value": "2 %"}', '', '')), {
      error: "'2 %' is no value for rceDiv_Tol_Value",
    });
  });
});

describe('a fresh start', () => {
  test('names every stored control but the list, in the settings file\'s order', () => {
    const keys = Object.keys(JSON.parse(Z.defaultState()));
    assert.equal(keys.length, 116);
    assert.equal(keys[0], 'cbDiv_IR_Checked');
    assert.equal(keys[74], 'ValueTempMax_Value');
    assert.equal(keys[86], 'PsuLoosest_Checked');
    assert.equal(keys[87], 'rceGain_Gain_Value');
    assert.equal(keys.at(-1), 'PsuEveryCorner_Checked');
    assert.ok(!keys.includes('mResistors_Lines'));
  });
});

// The board's keys, as the window's Board Values dialog keeps them.
describe('the board in a settings file', () => {
  test('is written after the keys the file holds and read back, on one line', () => {
    const written = Z.settingsWithBoard('[Misc]\r\nFormVersion=1\r\n', '1k,\n 2k2/1%\r\n4k7', 2);
    assert.match(written, /FormVersion=1\r?\nBoardValues=1k, 2k2\/1%, 4k7\r?\nBoardMaxNew=2\r?\n/);
    assert.deepEqual(JSON.parse(Z.boardFromSettings(written)), { values: '1k, 2k2/1%, 4k7', maxNew: 2 });
  });

  test('a file without it, or with a limit beyond three parts, names no board and no limit', () => {
    assert.deepEqual(JSON.parse(Z.boardFromSettings('')), { values: '', maxNew: null });
    assert.deepEqual(JSON.parse(Z.boardFromSettings('[Misc]\nBoardValues=10k\nBoardMaxNew=9\n')), { values: '10k', maxNew: null });
  });
});
