// Share links: the address after "#" names a calculator and its inputs under zarvell-cli's
// option names, #divider?arrangement=3RSP&ratio=0.3&tol=2; "&calculate" runs the search at
// once. The core reads the options and writes them; the page only splits the address.
const CalculateWord = 'calculate';

// Characters that would end or split a part of the address are escaped, the rest kept readable.
function escapePart(text) {
  return text.replace(/[%&#+\s"<>`]/g, (c) => encodeURIComponent(c));
}

// { calculator, query, calculate } of an address's fragment, or null when it names none.
export function readLink(hash) {
  const fragment = hash.replace(/^#/, '');
  if (fragment === '') return null;
  const [name, rest = ''] = fragment.split(/\?(.*)/s);
  const parts = rest.split('&').filter((part) => part !== '');
  const options = parts.filter((part) => part !== CalculateWord).map((part) => {
    try {
      return decodeURIComponent(part);
    } catch {
      return part;
    }
  });
  return { calculator: decodeURIComponent(name), query: options.join('&'), calculate: parts.includes(CalculateWord) };
}

export function linkFragment(calculator, query) {
  const options = query.split('&').filter((part) => part !== '').map(escapePart).join('&');
  return `#${calculator}${options ? `?${options}` : ''}`;
}

// The keys a calculator's inputs are stored under: its fields and its arrangement buttons.
export function calculatorKeys(calculator) {
  return calculator.fields.map((field) => field.settingsKey)
    .concat(calculator.arrangements.map((arrangement) => arrangement.settingsKey));
}

// The inputs a link gives: the calculator's every input from a fresh start, then what the
// link names, so that it opens the same for everyone whatever they had typed before.
export function linkState(core, calculator, query, defaults) {
  const changes = core.stateFromLink(calculator.name, query);
  const fresh = Object.fromEntries(calculatorKeys(calculator).map((key) => [key, defaults[key]]));
  return { ...fresh, ...changes };
}
