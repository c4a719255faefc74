// What a typed field holds, read by the core as zarvell-cli reads the option that sets it:
// shorthand such as 4k7 becomes 4700, the number is held as the window's field holds it
// (rounded to its decimals, a design check whole), and a text that is no number, or out of
// the option's range, is refused with zarvell-cli's message. Fields that one option
// sets together (an impedance or temperature window, a fixed resistor's value and
// tolerance) are read together, the others taken from the inputs as they stand.
import { slotOf } from './field_slots.js';

// An empty field counts as 0, as in the window.
function optionValue(text) {
  const trimmed = text.trim();
  return trimmed === '' ? '0' : trimmed;
}

function partners(calculator, field) {
  const numeric = (other) => other.kind === 'number' || other.kind === 'resistance';
  return calculator.fields.filter((other) => numeric(other) && other.cliOption === field.cliOption &&
    slotOf(other) === slotOf(field));
}

export function fieldQuery(calculator, field, text, values) {
  const parts = partners(calculator, field)
    .map((other) => optionValue(other === field ? text : values[other.settingsKey]));
  const option = field.cliOption.replace(/^--/, '');
  const slot = slotOf(field);
  const value = slot ? `R${slot}=${parts.join(':')}` : parts.join(':');
  return `${option}=${value}`;
}

// The value text the inputs take for the field, or a CoreError saying why it cannot. A
// link leaves out what equals the fresh start's value, which is then the field's.
export function readField(core, calculator, field, text, values, defaults) {
  const changes = core.stateFromLink(calculator.name, fieldQuery(calculator, field, text, values));
  return changes[field.settingsKey] ?? defaults[field.settingsKey];
}
