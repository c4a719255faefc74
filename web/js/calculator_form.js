// One calculator's tab, built from the core's description of it: the arrangement buttons
// with the chosen arrangement's diagram, a group per field group (the fixed values as rows
// R1 to R3, the design checks last), and a strip with Calculate. The fields show the inputs'
// value text and hand what is typed to the core to read; a field the arrangement or a box
// makes meaningless is disabled.
import { arrangementDiagram } from './arrangement_diagram.js';
import { readField } from './field_reading.js';

const DesignChecksGroup = 'Design checks';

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
  const rank = (name, members) => (name === DesignChecksGroup ? 2 : members.some((f) => f.slot) ? 1 : 0);
  return [...groups].sort(([a, am], [b, bm]) => rank(a, am) - rank(b, bm));
}

// The strip below the groups holds, beside Calculate, what the window puts there: the main
// requirement when it is a field or two (a divider's ratio and tolerance, a value and its
// tolerance) and the boxes that stand alone (the PSU's Show ponderings).
function belongsInStrip([, fields], firstField) {
  const boxesOnly = fields.every((field) => field.kind === 'flag');
  const requirement = fields.includes(firstField) && fields.length <= 2 &&
    fields.every((field) => field.kind !== 'flag' && !field.slot && !field.designCheck);
  return boxesOnly || requirement;
}

export class CalculatorForm extends EventTarget {
  constructor({ calculator, knownDevices, core, inputs, defaults }) {
    super();
    this.calculator = calculator;
    this.core = core;
    this.inputs = inputs;
    this.defaults = defaults;
    this.controls = new Map();
    this.faults = new Map();
    this.panel = make('section', { class: 'calculator', id: `panel-${calculator.name}`, role: 'tabpanel' });
    this.panel.append(make('h2', { class: 'visually-hidden', text: calculator.title }));
    const body = make('div', { class: 'calculator-body' });
    body.append(this.buildArrangements());
    const groups = groupsOf(calculator.fields);
    const inStrip = groups.filter((group) => belongsInStrip(group, calculator.fields[0]));
    for (const group of groups.filter((g) => !inStrip.includes(g))) body.append(this.buildGroup(...group));
    this.panel.append(body, this.buildStrip(knownDevices, inStrip.flatMap(([, fields]) => fields)));
    inputs.addEventListener('change', (event) => {
      if (event.detail.source !== this) this.refresh();
    });
    this.refresh();
  }

  get calculateButton() { return this.strip.querySelector('button.calculate'); }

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
    const slotted = fields.some((field) => field.slot);
    const group = make('fieldset', { class: `group${slotted ? ' fixed-values' : ''}` }, make('legend', { text: name }));
    if (name === DesignChecksGroup) group.classList.add('design-checks');
    const grid = make('div', { class: slotted ? 'slot-grid' : 'field-grid' });
    if (slotted) {
      for (const slot of [...new Set(fields.map((field) => field.slot))]) {
        grid.append(make('span', { class: 'slot-name', 'aria-hidden': 'true', text: `R${slot}` }));
        for (const field of fields.filter((f) => f.slot === slot)) grid.append(...this.buildControl(field, `R${slot} `));
      }
    } else {
      for (const field of fields) grid.append(...this.buildControl(field, ''));
    }
    group.append(grid);
    return group;
  }

  // The cells of one field: label, input and unit, or a check box with its caption.
  buildControl(field, prefix) {
    const id = `${this.calculator.name}-${field.name}`;
    if (field.kind === 'flag') {
      const box = make('input', { type: 'checkbox', id });
      if (prefix) box.setAttribute('aria-label', `${prefix}${field.caption.toLowerCase()}`);
      box.addEventListener('change', () => this.inputs.merge({ [field.settingsKey]: truth(box.checked) }, this));
      box.addEventListener('change', () => this.updateEnabled());
      this.controls.set(field, box);
      return [make('label', { class: 'flag' }, box, ` ${field.caption}`)];
    }
    const input = make('input', {
      type: 'text', id, inputmode: field.kind === 'resistance' ? 'text' : 'decimal', autocomplete: 'off',
      spellcheck: 'false', class: 'number', maxlength: '16',
    });
    if (field.kind === 'resistance') input.title = 'Ohms; shorthand such as 4k7, 2M2 or 0R1 is read too';
    input.addEventListener('change', () => this.commit(field, input));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && input.value !== this.inputs.get(field.settingsKey)) {
        event.stopPropagation();
        this.show(field);
      }
    });
    this.controls.set(field, input);
    const caption = prefix ? `${prefix}${field.slot && field.unit === '%' ? 'tolerance' : 'value'}` : field.caption;
    const label = make('label', { for: id, class: prefix ? 'visually-hidden' : 'caption', text: caption });
    const unitText = field.unit === 'R' ? 'Ω' : field.unit;
    if (prefix && unitText) label.textContent += ` (${unitText})`;
    // A caption that names its unit, "Voltage (V):", needs no unit beside the field.
    const unit = make('span', { class: 'unit', text: field.caption.includes(`(${unitText})`) ? '' : unitText });
    return [label, input, unit];
  }

  // Calculate, with the strip's fields and the known devices beside it.
  buildStrip(knownDevices, boxes) {
    this.strip = make('div', { class: 'calculator-strip' });
    const calculate = make('button', {
      type: 'button', class: 'calculate', title: 'Run the search (Enter in a field, or Alt+C)',
    }, make('u', { text: 'C' }), 'alculate');
    calculate.addEventListener('click', () => this.requestCalculate());
    this.strip.append(calculate);
    for (const field of boxes) {
      const cells = this.buildControl(field, '');
      this.strip.append(cells.length > 1 ? make('span', { class: 'strip-field' }, ...cells) : cells[0]);
    }
    if (this.calculator.knownDeviceKey) this.strip.append(...this.buildKnownDevices(knownDevices));
    this.faultLine = make('p', { class: 'field-fault', role: 'alert' });
    this.strip.append(this.faultLine);
    return this.strip;
  }

  buildKnownDevices(devices) {
    const id = `${this.calculator.name}-device`;
    this.devices = make('select', { id, title: 'Fills in the reference windows of the chosen regulator' });
    devices.forEach((device, index) => this.devices.append(make('option', { value: String(index), text: device.name })));
    this.devices.addEventListener('change', () => this.chooseDevice(this.devices.selectedIndex));
    return [make('label', { for: id, class: 'caption', text: 'Known devices:' }), this.devices];
  }

  requestCalculate() {
    this.dispatchEvent(new CustomEvent('calculate'));
  }

  // Commits what the focused field holds, as leaving it would; false when a field is refused.
  commitAll() {
    for (const [field, control] of this.controls) {
      if (field.kind !== 'flag' && !control.disabled && control.value !== this.inputs.get(field.settingsKey)) {
        this.commit(field, control);
      }
    }
    const [fault] = this.faults.values();
    if (fault) {
      this.faultLine.textContent = fault;
      return false;
    }
    return true;
  }

  commit(field, input) {
    try {
      const value = readField(this.core, this.calculator, field, input.value, this.inputs.values, this.defaults);
      this.faults.delete(field);
      input.removeAttribute('aria-invalid');
      this.inputs.merge({ [field.settingsKey]: value }, this);
      input.value = value;
    } catch (error) {
      this.faults.set(field, `${this.captionOf(field)} ${error.message}`);
      input.setAttribute('aria-invalid', 'true');
    }
    this.showFaults();
  }

  captionOf(field) {
    return field.slot ? `R${field.slot} ${field.unit === '%' ? 'tolerance' : 'value'}:` : field.caption;
  }

  showFaults() {
    const [fault] = this.faults.values();
    this.faultLine.textContent = fault ?? '';
  }

  // Puts back the value the field last held, as Escape does in the window; an Escape with
  // nothing to put back goes on to cancel a running search.
  show(field) {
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

  chooseDevice(index) {
    const changes = this.core.stateFromLink(this.calculator.name, `device=${index}`);
    this.inputs.merge({ ...changes, [this.calculator.knownDeviceKey]: String(index) });
  }

  selectedArrangement() {
    return this.calculator.arrangements.find((a) => isTrue(this.inputs.get(a.settingsKey))) ?? this.calculator.arrangements[0];
  }

  showArrangement() {
    const arrangement = this.selectedArrangement();
    this.radios.forEach((radio) => { radio.checked = radio.value === arrangement.cliName; });
    this.diagram.replaceChildren(arrangementDiagram(arrangement));
    this.updateEnabled();
  }

  // Meaningless fields are disabled: the impedance window of a "don't care", a fixed
  // resistor's row while it is not fixed, R3's row for a two-resistor arrangement.
  updateEnabled() {
    const resistors = this.selectedArrangement().resistors;
    const checked = (name) => {
      const field = this.calculator.fields.find((f) => f.name === name);
      return field ? isTrue(this.inputs.get(field.settingsKey)) : false;
    };
    for (const [field, control] of this.controls) {
      control.disabled = (field.slot ?? 0) > resistors ||
        (field.enabledBy !== undefined && !checked(field.enabledBy)) ||
        (field.disabledBy !== undefined && checked(field.disabledBy));
    }
  }

  refresh() {
    for (const [field, control] of this.controls) {
      const value = this.inputs.get(field.settingsKey);
      if (field.kind === 'flag') control.checked = isTrue(value);
      else if (!this.faults.has(field)) control.value = value ?? '';
    }
    if (this.devices) this.devices.selectedIndex = Number(this.inputs.get(this.calculator.knownDeviceKey) ?? 0);
    this.showArrangement();
  }
}
