// One calculator's tab, built from the core's description of it: the arrangement buttons
// with the chosen arrangement's diagram, a group per field group (the fixed values as rows
// R1 to R3, the design checks last), and the strip with Calculate and the strip's fields,
// the Yield group in a row beside them.
// The fields show the inputs' value text and hand what is typed to the core to read; a
// field the arrangement or a box makes meaningless is disabled.
import { arrangementDiagram } from './arrangement_diagram.js';
import { readField } from './field_reading.js';
import { slotOf } from './field_slots.js';

const DesignChecksGroup = 'Design checks';
// The yield's few controls stand in a row beside the strip, as in the window, so that the
// form grows no taller.
const BesideStripGroup = 'Yield';

function make(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === 'class') node.className = value;
    else if (key === 'text') node.textContent = value;
    else node.setAttribute(key, value);
  }
  node.append(...children);
  return node;
}

function isTrue(text) { return String(text).toLowerCase() === 'true'; }
function truth(value) { return value ? 'True' : 'False'; }

// Groups in the order their first field comes, the fixed values and design checks last.
function groupsOf(fields) {
  const groups = new Map();
  for (const field of fields) {
    if (!groups.has(field.group)) groups.set(field.group, []);
    groups.get(field.group).push(field);
  }
  const rank = (name, members) => (name === DesignChecksGroup ? 2 : members.some(slotOf) ? 1 : 0);
  return [...groups].sort(([a, am], [b, bm]) => rank(a, am) - rank(b, bm));
}

// A number field's caption for the page: a fixed row's fields are named by their row.
function captionOf(field) {
  const slot = slotOf(field);
  if (!slot) return field.caption;
  if (field.kind === 'flag') return `R${slot} fixed`;
  return field.kind === 'resistance' ? `R${slot} value (${field.unit})` : `R${slot} tolerance (${field.unit})`;
}

export class CalculatorForm extends EventTarget {
  constructor({ calculator, knownDevices, core, inputs, defaults }) {
    super();
    this.calculator = calculator;
    this.knownDevices = knownDevices;
    this.core = core;
    this.inputs = inputs;
    this.defaults = defaults;
    this.controls = new Map();
    this.faults = new Map();
    this.panel = make('section', { class: 'calculator', id: `panel-${calculator.name}`, role: 'tabpanel' });
    this.panel.append(make('h2', { class: 'visually-hidden', text: calculator.title }));
    const body = make('div', { class: 'calculator-body' });
    body.append(this.buildArrangements());
    let stripFields = [];
    let besideStrip = null;
    for (const [name, fields] of groupsOf(calculator.fields)) {
      if (name === calculator.stripTitle) stripFields = fields;
      else if (name === BesideStripGroup) besideStrip = this.buildGroup(name, fields);
      else body.append(this.buildGroup(name, fields));
    }
    this.panel.append(body, this.buildStrip(stripFields, besideStrip));
    const keys = new Set([...calculator.fields, ...calculator.arrangements].map((item) => item.settingsKey));
    inputs.addEventListener('change', ({ detail }) => {
      if (detail.source !== this && detail.keys.some((key) => keys.has(key))) this.refresh();
    });
    this.refresh();
  }

  buildArrangements() {
    const group = make('fieldset', { class: 'group arrangements' }, make('legend', { text: 'Arrangement' }));
    const choices = make('div', { class: 'arrangement-choices' });
    this.radios = this.calculator.arrangements.map((arrangement) => {
      const radio = make('input', {
        type: 'radio', name: `${this.calculator.name}-arrangement`, id: `${this.calculator.name}-${arrangement.cliName}`,
        value: arrangement.cliName,
      });
      radio.addEventListener('change', () => this.chooseArrangement(arrangement));
      choices.append(make('label', { class: 'choice' }, radio, ` ${arrangement.caption}`));
      return radio;
    });
    this.diagram = make('figure', { class: 'diagram-frame' });
    group.append(choices, this.diagram);
    return group;
  }

  buildGroup(name, fields) {
    const slotted = fields.some(slotOf);
    const group = make('fieldset', { class: `group${slotted ? ' fixed-values' : ''}` }, make('legend', { text: name }));
    if (name === DesignChecksGroup) group.classList.add('design-checks');
    if (name === BesideStripGroup) group.classList.add('beside-strip');
    const grid = make('div', { class: slotted ? 'slot-grid' : 'field-grid' });
    if (slotted) {
      for (const slot of [...new Set(fields.map(slotOf))]) {
        grid.append(make('span', { class: 'slot-name', 'aria-hidden': 'true', text: `R${slot}` }));
        // Value, tolerance, then the box, as the window's rows read.
        const row = fields.filter((f) => slotOf(f) === slot);
        const ordered = [...row.filter((f) => f.kind !== 'flag'), ...row.filter((f) => f.kind === 'flag')];
        for (const field of ordered) grid.append(...this.buildControl(field));
      }
    } else {
      for (const field of fields) grid.append(...this.buildControl(field));
    }
    group.append(grid);
    return group;
  }

  // The cells of one field: label, input and unit; a box with its caption; a list.
  buildControl(field) {
    const id = `${this.calculator.name}-${field.name}`;
    if (field.kind === 'flag') return [this.buildBox(field, id)];
    if (field.kind === 'choice') return this.buildChoice(field, id);
    const input = make('input', {
      type: 'text', id, inputmode: field.kind === 'resistance' ? 'text' : 'decimal', autocomplete: 'off',
      spellcheck: 'false', class: 'number', maxlength: '16',
    });
    input.title = field.toolTip || (field.kind === 'resistance' ? 'Ohms; shorthand such as 4k7, 2M2 or 0R1 is read too' : '');
    input.addEventListener('change', () => this.commit(field, input));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && input.value !== this.inputs.get(field.settingsKey)) {
        event.stopPropagation();
        this.putBack(field);
      }
    });
    this.controls.set(field, input);
    const inRow = Boolean(slotOf(field));
    const label = make('label', { for: id, class: inRow ? 'visually-hidden' : 'caption', text: captionOf(field) });
    // A caption that names its unit, "Voltage (V):", needs no unit beside the field.
    const unit = make('span', { class: 'unit', text: field.caption.includes(`(${field.unit})`) ? '' : field.unit });
    return [label, input, unit];
  }

  buildBox(field, id) {
    const box = make('input', { type: 'checkbox', id });
    if (slotOf(field)) box.setAttribute('aria-label', captionOf(field));
    if (field.toolTip) box.title = field.toolTip;
    box.addEventListener('change', () => {
      this.inputs.merge({ [field.settingsKey]: truth(box.checked) }, this);
      this.updateEnabled();
    });
    this.controls.set(field, box);
    return make('label', { class: 'flag' }, box, ` ${field.caption}`);
  }

  // The known devices: choosing one fills in the reference windows, as zarvell-cli's
  // --device does.
  buildChoice(field, id) {
    const list = make('select', { id, title: field.toolTip || 'Fills in the reference windows of the chosen device' });
    this.knownDevices.forEach((device, index) => list.append(make('option', { value: String(index), text: device.name })));
    list.addEventListener('change', () => this.chooseDevice(field, list.selectedIndex));
    this.controls.set(field, list);
    return [make('span', { class: 'strip-field' }, make('label', { for: id, class: 'caption', text: field.caption }), list)];
  }

  buildStrip(fields, besideStrip) {
    this.strip = make('div', { class: 'calculator-strip', role: 'group', 'aria-label': this.calculator.stripTitle });
    const calculate = make('button', {
      type: 'button', class: 'calculate', title: 'Run the search (Enter in a field, or Alt+C)',
    }, make('u', { text: 'C' }), 'alculate');
    calculate.addEventListener('click', () => this.requestCalculate());
    this.strip.append(calculate);
    for (const field of fields) {
      const cells = this.buildControl(field);
      this.strip.append(cells.length > 1 ? make('span', { class: 'strip-field' }, ...cells) : cells[0]);
    }
    if (besideStrip) this.strip.append(besideStrip);
    this.faultLine = make('p', { class: 'field-fault', role: 'alert' });
    this.strip.append(this.faultLine);
    return this.strip;
  }

  requestCalculate() {
    this.dispatchEvent(new CustomEvent('calculate'));
  }

  // Commits every field whose text was changed but not yet read, as leaving it would;
  // false while a field's text does not read.
  commitAll() {
    for (const [field, control] of this.controls) {
      const typed = control.matches('input[type="text"]');
      if (typed && !control.disabled && control.value !== this.inputs.get(field.settingsKey)) this.commit(field, control);
    }
    return this.showFaults();
  }

  commit(field, input) {
    try {
      const value = readField(this.core, this.calculator, field, input.value, this.inputs.values, this.defaults);
      this.faults.delete(field);
      input.removeAttribute('aria-invalid');
      this.inputs.merge({ [field.settingsKey]: value }, this);
      input.value = value;
    } catch (error) {
      this.faults.set(field, `${captionOf(field).replace(/:$/, '')}: ${error.message}`);
      input.setAttribute('aria-invalid', 'true');
    }
    this.showFaults();
  }

  // Shows the first field's fault; true when there is none.
  showFaults() {
    const [fault] = this.faults.values();
    this.faultLine.textContent = fault ?? '';
    return fault === undefined;
  }

  // Puts back the value the field last held, as Escape does in the window; an Escape with
  // nothing to put back goes on to cancel a running search.
  putBack(field) {
    const control = this.controls.get(field);
    control.value = this.inputs.get(field.settingsKey) ?? '';
    control.removeAttribute('aria-invalid');
    this.faults.delete(field);
    this.showFaults();
  }

  chooseArrangement(arrangement) {
    const changes = {};
    for (const other of this.calculator.arrangements) changes[other.settingsKey] = truth(other === arrangement);
    this.inputs.merge(changes, this);
    this.showArrangement();
  }

  // The core names what a device changes from the fresh start; the fields any device
  // fills take their fresh-start value where this one leaves them there.
  chooseDevice(field, index) {
    const option = field.cliOption.replace(/^--/, '');
    const deviceState = (n) => this.core.stateFromLink(this.calculator.name, `${option}=${n}`);
    const filled = new Set(this.knownDevices.flatMap((_, n) => Object.keys(deviceState(n))));
    const changes = Object.fromEntries([...filled].map((key) => [key, this.defaults[key]]));
    this.inputs.merge({ ...changes, ...deviceState(index), [field.settingsKey]: String(index) });
  }

  selectedArrangement() {
    const { arrangements } = this.calculator;
    return arrangements.find((a) => isTrue(this.inputs.get(a.settingsKey))) ?? arrangements.find((a) => a.default);
  }

  showArrangement() {
    const arrangement = this.selectedArrangement();
    this.radios.forEach((radio) => { radio.checked = radio.value === arrangement.cliName; });
    this.diagram.replaceChildren(arrangementDiagram(arrangement));
    this.updateEnabled();
  }

  // Meaningless fields are disabled: a row of a resistor the arrangement does not have,
  // and the numbers of an option a box has switched off (an impedance window while its
  // "Don 't care" is ticked, a fixed resistor while "Fixed" is not). A box switches its
  // option's numbers on when it differs from its fresh-start value.
  updateEnabled() {
    const resistors = this.selectedArrangement().resistors;
    const boxes = [...this.controls.keys()].filter((field) => field.kind === 'flag');
    const switchedOff = (field) => boxes.some((box) => box !== field && box.cliOption === field.cliOption &&
      slotOf(box) === slotOf(field) && isTrue(this.inputs.get(box.settingsKey)) === box.default);
    for (const [field, control] of this.controls) {
      control.disabled = (slotOf(field) ?? 0) > resistors || (field.kind !== 'flag' && switchedOff(field));
    }
  }

  refresh() {
    for (const [field, control] of this.controls) {
      const value = this.inputs.get(field.settingsKey);
      if (field.kind === 'flag') control.checked = isTrue(value);
      else if (field.kind === 'choice') control.selectedIndex = Number(value ?? 0);
      else if (!this.faults.has(field)) control.value = value ?? '';
    }
    this.showArrangement();
  }
}
