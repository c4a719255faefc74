// The page: the inputs come back from the browser (or a share link), the tabs are built
// from the core's descriptions, and the keys of the window are bound. Nothing here works a
// number out.
import { InputsState } from './inputs_state.js';
import { SettingsStore, SettingsFileName } from './settings_store.js';
import { CalculatorForm } from './calculator_form.js';
import { ListEditor } from './list_editor.js';
import { TabList } from './tab_list.js';
import { ResultsArea } from './results_area.js';
import { StatusLine } from './status_line.js';
import { Calculation } from './calculation.js';
import { BoardDialog } from './board_dialog.js';
import { linkFragment, linkState, readLink } from './share_link.js';
import { download, fileText, onFileChosen } from './files.js';
import { showMessage } from './message_box.js';
import { bindKeys } from './keyboard.js';

const ActivePageKey = 'PageControl1_ActivePage';
const LinkDelayMs = 250;

function pagePanel(id, className, label) {
  const panel = document.createElement('section');
  panel.id = `panel-${id}`;
  panel.className = className;
  panel.setAttribute('role', 'tabpanel');
  const heading = document.createElement('h2');
  heading.className = 'visually-hidden';
  heading.textContent = label;
  panel.append(heading);
  return panel;
}

export class Page {
  constructor(core, search) {
    this.core = core;
    this.description = core.describe();
    this.defaults = core.defaultState();
    this.settings = new SettingsStore(core);
    this.settings.onFault = (message) => this.status.show(message);
    this.status = new StatusLine(core);
    const { state, list } = this.settings.restore();
    this.inputs = new InputsState(state, list);
    this.forms = this.description.calculators.map((calculator) => new CalculatorForm({
      calculator, knownDevices: this.description.knownDevices, core, inputs: this.inputs, defaults: this.defaults,
    }));
    this.listEditor = new ListEditor({ core, inputs: this.inputs });
    this.consideredPanel = pagePanel('considered', 'considered-page', 'Values considered');
    this.considered = document.createElement('pre');
    this.considered.id = 'considered-text';
    this.considered.tabIndex = 0;
    this.considered.setAttribute('aria-label', 'Values considered by the last Calculate');
    this.consideredPanel.append(this.considered);
    this.results = new ResultsArea({ core, settings: this.settings });
    this.results.onFault = (message) => this.status.show(message);
    this.search = search;
    this.boardDialog = new BoardDialog(core, this.settings);
    this.calculation = new Calculation({
      board: () => this.boardDialog.current,
      inputs: this.inputs, search: this.search, results: this.results, status: this.status,
      listEditor: this.listEditor, consideredView: this.considered, showTab: (id) => this.tabs.select(id),
    });
    this.lastForm = this.forms[0];
    this.buildTabs();
    this.wire();
  }

  buildTabs() {
    const main = document.getElementById('inputs');
    main.replaceChildren(...this.forms.map((form) => form.panel), this.listEditor.panel, this.consideredPanel);
    const entries = this.forms.map((form) => ({
      id: form.calculator.name, caption: form.calculator.caption, panel: form.panel, tabObject: form.calculator.tabObject,
    }));
    entries.push({ id: 'resistors', caption: 'Resistors', panel: this.listEditor.panel, tabObject: 'tsResistors' });
    entries.push({ id: 'considered', caption: 'ValuesConsidered', panel: this.consideredPanel, tabObject: 'tsResConsidered' });
    this.tabEntries = entries;
    this.tabs = new TabList(document.getElementById('page-tabs'), entries);
    const stored = entries.find((entry) => entry.tabObject === this.inputs.get(ActivePageKey));
    if (stored) this.showTab(stored.id);
    main.removeAttribute('aria-busy');
  }

  formNamed(name) { return this.forms.find((form) => form.calculator.name === name); }

  showTab(id) {
    this.tabs.select(id, false);
    this.tabShown(id);
  }

  tabShown(id) {
    const entry = this.tabEntries.find((e) => e.id === id);
    this.inputs.merge({ [ActivePageKey]: entry.tabObject });
    this.lastForm = this.formNamed(id) ?? this.lastForm;
    this.updateAddress();
  }

  wire() {
    this.tabs.addEventListener('select', ({ detail }) => this.tabShown(detail.id));
    for (const form of this.forms) form.addEventListener('calculate', () => this.calculate(form));
    this.inputs.addEventListener('change', () => this.inputsChanged());
    this.inputs.addEventListener('list', () => this.settings.saveSoon(this.inputs));
    window.addEventListener('pagehide', () => this.settings.saveNow());
    window.addEventListener('hashchange', () => this.openLink(location.hash));
    document.getElementById('copy-link').addEventListener('click', () => this.copyLink());
    const settingsFile = document.getElementById('open-settings-file');
    document.getElementById('import-settings').addEventListener('click', () => settingsFile.click());
    onFileChosen(settingsFile, (file) => this.importSettings(file));
    document.getElementById('export-settings').addEventListener('click', () => this.exportSettings());
    document.getElementById('board-values-button').addEventListener('click', () => this.boardDialog.ask());
    bindKeys({
      calculate: () => this.calculate(this.lastForm),
      cancel: () => this.calculation.cancel(),
      running: () => this.calculation.running,
      openList: () => { this.showTab('resistors'); this.listEditor.open(); },
      forms: this.forms,
    });
  }

  calculate(form) {
    if (this.formNamed(this.tabs.current)) this.lastForm = form;
    this.calculation.run(form);
  }

  inputsChanged() {
    this.settings.saveSoon(this.inputs);
    clearTimeout(this.linkTimer);
    this.linkTimer = setTimeout(() => this.updateAddress(), LinkDelayMs);
  }

  // The address always holds the link to the last calculator shown, so that copying it
  // from the address bar shares the inputs as Copy link does.
  currentLink() {
    const calculator = this.lastForm.calculator;
    return linkFragment(calculator.name, this.core.linkFromState(calculator.name, this.inputs.values));
  }

  updateAddress() {
    const fragment = this.currentLink();
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
  }

  async copyLink() {
    const link = new URL(this.currentLink(), location.href).href;
    try {
      await navigator.clipboard.writeText(link);
      this.status.show(`Link copied: ${link}`);
    } catch {
      this.status.show(`Copy this link: ${link}`);
    }
  }

  // Opens a share link: the calculator's tab with the link's inputs; "calculate" runs it.
  openLink(hash) {
    const link = readLink(hash);
    const form = link && this.formNamed(link.calculator);
    if (!form) return false;
    try {
      this.inputs.merge(linkState(this.core, form.calculator, link.query, this.defaults));
    } catch (error) {
      showMessage(`The link's inputs could not be read: ${error.message}`, 'Share link');
      return false;
    }
    this.showTab(form.calculator.name);
    if (link.calculate) this.calculate(form);
    return true;
  }

  async importSettings(file) {
    try {
      const { state, list } = this.settings.import(await fileText(file));
      this.inputs.replace(state, list);
      this.boardDialog.current = this.settings.board();
      const stored = this.tabEntries.find((entry) => entry.tabObject === state[ActivePageKey]);
      if (stored) this.showTab(stored.id);
      this.settings.saveSoon(this.inputs);
      this.status.show(`Settings read from ${file.name}.`);
    } catch (error) {
      showMessage(`${file.name} could not be read: ${error.message}`, 'Import settings');
    }
  }

  exportSettings() {
    download(SettingsFileName, this.settings.iniText(this.inputs), 'text/plain');
  }
}
