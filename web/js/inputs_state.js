// The page's inputs: the settings file's keys mapped to their value text, as the core reads
// and writes them, and the resistor list's text beside them. Every change is announced, so
// the forms, the stored settings and the address follow it.
export class InputsState extends EventTarget {
  constructor(values, list) {
    super();
    this.values = { ...values };
    this.list = list;
  }

  get(key) { return this.values[key]; }

  // changes: { key: valueText }; source names who changed them, so that a form does not
  // rewrite the field being typed into.
  merge(changes, source = null) {
    const changed = Object.keys(changes).filter((key) => this.values[key] !== changes[key]);
    if (changed.length === 0) return;
    for (const key of changed) this.values[key] = changes[key];
    this.dispatchEvent(new CustomEvent('change', { detail: { keys: changed, source } }));
  }

  setList(text, source = null) {
    if (text === this.list) return;
    this.list = text;
    this.dispatchEvent(new CustomEvent('list', { detail: { source } }));
  }

  // Everything at once, as an import does: every form refreshes.
  replace(values, list) {
    this.values = { ...values };
    this.list = list;
    this.dispatchEvent(new CustomEvent('change', { detail: { keys: Object.keys(values), source: null } }));
    this.dispatchEvent(new CustomEvent('list', { detail: { source: null } }));
  }
}
