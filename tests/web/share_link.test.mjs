// Share links: zarvell-cli's options after the page's "#", read by zarvell-cli's parser and
// written back from the state, and refused where zarvell-cli refuses them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Z, stateOf } from './support.mjs';

const fromLink = (calculator, query) => JSON.parse(Z.stateFromLink(calculator, query));

describe('a link read and written again', () => {
  const links = [
    { calculator: 'divider', query: 'ratio=0.3&tol=2&arrangement=3RSP&fix=R1=2700:1', written: 'ratio=0.3&tol=2&arrangement=3RSP&fix=R1=2700:1' },
    { calculator: 'divider', query: 'arrangement=3r s p&tol=2&ratio=.3', written: 'ratio=0.3&tol=2&arrangement=3RSP' },
    { calculator: 'divider', query: 'input-impedance=4k7:2M2&output-impedance=0R1:470R&vin=12&temp=-40:85&tcr=50', written: 'input-impedance=4700:2200000&output-impedance=0.1:470&vin=12&tcr=50&temp=-40:85' },
    { calculator: 'divider', query: 'fix=R2=2.2e15:0.5', written: 'fix=R2=2.2e%2B15:0.5' },
    { calculator: 'psu', query: 'device=LM2597ADJ(+25C)&show-ponderings&idiv-min=20', written: 'vref-max=1.267&vref-min=1.193&iref-max=0.05&show-ponderings&idiv-min=20' },
    { calculator: 'psu', query: 'vout-max=12&vout-min=11.5&iref-min=-5&max-power=0.25', written: 'vout-max=12&vout-min=11.5&iref-min=-5&max-power=0.25' },
    { calculator: 'value', query: 'value=4k7&tol=1&arrangement=3RP', written: 'value=4700&tol=1&arrangement=3RP' },
    { calculator: 'value', query: '', written: '' },
  ];
  for (const { calculator, query, written } of links) {
    test(`${calculator}#${query}`, () => {
      const state = stateOf(calculator, query);
      const link = Z.linkFromState(calculator, JSON.stringify(state));
      assert.equal(link, written);
      assert.deepEqual(fromLink(calculator, decodeURIComponent(link)), fromLink(calculator, query));
    });
  }
});

describe('a link\'s state', () => {
  test('holds only the keys that differ from a fresh start, the tab included', () => {
    assert.deepEqual(fromLink('psu', 'vout-max=12'), {
      state: { rcePSU_IV_Max_Value: '12', PageControl1_ActivePage: 'TabSheet1' },
    });
    assert.deepEqual(fromLink('divider', ''), { state: {} });
  });

  test('holds numbers as the window\'s fields hold them', () => {
    assert.equal(fromLink('divider', 'ratio=0.1234567').state.rceDiv_Ratio_Value, '0.123457');
    assert.equal(fromLink('value', 'fix=R1=5:-3').state.rceRV_R1_T_Value, '0');
  });

  test('holds the design checks with every digit, so that a small limit stays a limit', () => {
    assert.equal(fromLink('divider', 'max-power=0.00004').state.DividerMaxPower_Value, '0.00004');
    assert.equal(fromLink('psu', 'max-power=0.025509242898235973').state.PsuMaxPower_Value, '0.025509242898235973');
    assert.equal(fromLink('value', 'temp=-40.125:85').state.ValueTempMin_Value, '-40.125');
  });

  test('takes temperatures upside down, which the search reports', () => {
    assert.deepEqual(fromLink('value', 'temp=85:-40').state, {
      ValueTempMin_Value: '85', ValueTempMax_Value: '-40', PageControl1_ActivePage: 'tsResValue',
    });
  });
});

describe('a link zarvell-cli would refuse', () => {
  const refused = [
    ['an unknown option', 'divider', 'ratio=0.3&colour=red', "unknown option '--colour'"],
    ['a number that is none', 'divider', 'ratio=half', "'half' is not a number for --ratio"],
    ['an arrangement of another calculator', 'value', 'arrangement=3RSP', "unknown arrangement '3RSP'"],
    ['a slot that is none', 'psu', 'fix=R4=100:1', "--fix names R1, R2 or R3, not 'R4'"],
    ['a design check of another calculator', 'psu', 'vin=5', '--vin does not apply to psu'],
    ['a temperature below absolute zero', 'divider', 'temp=-300:25', "--temp takes a number from -273.15 to 1000, not '-300'"],
    ['a negative power', 'value', 'max-power=-1', "--max-power takes a number from 0 up, not '-1'"],
    ['a value for a flag', 'psu', 'show-ponderings=yes', '--show-ponderings takes no value'],
    ['an option without its value', 'divider', 'tol', '--tol needs a value'],
    ['an unknown calculator', 'oscillator', 'ratio=0.3', "unknown calculator 'oscillator' (divider, value, psu, gain)"],
  ];
  for (const [name, calculator, query, message] of refused)
    test(`is refused for ${name}`, () => assert.deepEqual(fromLink(calculator, query), { error: message }));

  for (const option of ['list=stock.reslist', 'settings=KTL_Zarvell.ini', 'format=csv', 'best=10', 'unique', 'help'])
    test(`cannot carry ${option}, which sets no input`, () => {
      assert.match(fromLink('divider', option).error, /sets no input, so a link cannot carry it$/);
    });
});

describe('the state given to linkFromState and cliArgs', () => {
  test('must be a JSON object of texts the controls can hold', () => {
    assert.deepEqual(JSON.parse(Z.linkFromState('divider', '[1]')), { error: 'the state is no JSON object' });
    assert.deepEqual(JSON.parse(Z.cliArgs('divider', '{"rceDiv_Ratio_Value": 0.3}')), {
      error: "the state's rceDiv_Ratio_Value is no text",
    });
    assert.deepEqual(JSON.parse(Z.cliArgs('divider', '{"cbDiv_IR_Checked": "maybe"}')), {
      error: "'maybe' is no value for cbDiv_IR_Checked",
    });
  });
});
