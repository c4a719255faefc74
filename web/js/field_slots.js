// Which resistor a field belongs to: the fields that zarvell-cli's --fix sets (value,
// tolerance and box of a "Fixed Values" row) are named r1, r1-tol, r1-fixed and so on.
const FixOption = '--fix';

export function slotOf(field) {
  if (field.cliOption !== FixOption) return null;
  const match = /^r(\d)/.exec(field.name);
  return match ? Number(match[1]) : null;
}
