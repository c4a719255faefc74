// The Resistors tab: the list edited in place, Open and Save As through the browser,
// Insert E-series Range at the cursor and the built-in list back. Opening and inserting
// go through the editor's own undo, so one Ctrl+Z takes them back out.
import { ask } from './message_box.js';
import { download, fileText, onFileChosen } from './files.js';
import { SeriesDialog } from './series_dialog.js';
import { StockDialog } from './stock_dialog.js';

const DefaultFileName = 'resistors.reslist';

function make(tag, attributes = {}, text = '') {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  node.textContent = text;
  return node;
}

function button(caption, title, action) {
  const node = make('button', { type: 'button', title }, caption);
  node.addEventListener('click', action);
  return node;
}

// The character range of a line (1-based) of the text.
export function lineRange(text, line) {
  let start = 0;
  for (let n = 1; n < line; n += 1) {
    const end = text.indexOf('\n', start);
    if (end < 0) return [text.length, text.length];
    start = end + 1;
  }
  const end = text.indexOf('\n', start);
  return [start, end < 0 ? text.length : end];
}

export class ListEditor {
  constructor({ core, inputs }) {
    this.core = core;
    this.inputs = inputs;
    this.fileName = DefaultFileName;
    this.savedText = inputs.list;
    this.series = new SeriesDialog(core);
    this.stock = new StockDialog(core);
    this.panel = make('section', { class: 'list-page', id: 'panel-resistors', role: 'tabpanel' });
    this.name = make('span', { class: 'list-name', 'aria-live': 'polite' });
    const bar = make('div', { class: 'list-bar' });
    bar.append(
      button('Open…', 'Open a .reslist file (Ctrl+O)', () => this.open()),
      button('Save As…', 'Download the list as a .reslist file', () => this.save()),
      button('Insert E-series Range…', 'Insert a range of a standard series at the cursor', () => this.insertSeries()),
      button('Import Stock CSV…', 'Insert the resistors of an inventory CSV at the cursor', () => this.stockFile.click()),
      button('Built-in list', 'Put the built-in list back in place of this one', () => this.restoreBuiltin()),
      this.name);
    this.fileInput = document.getElementById('open-list-file');
    onFileChosen(this.fileInput, (file) => this.load(file));
    this.stockFile = document.getElementById('open-stock-file');
    onFileChosen(this.stockFile, (file) => this.importStock(file));
    this.text = make('textarea', { id: 'list-text', spellcheck: 'false', wrap: 'off', autocomplete: 'off' });
    this.text.value = inputs.list;
    this.text.addEventListener('input', () => this.inputs.setList(this.text.value, this));
    inputs.addEventListener('list', (event) => {
      if (event.detail.source !== this) this.text.value = this.inputs.list;
    });
    const label = make('label', { for: 'list-text', class: 'visually-hidden' }, 'Resistor list');
    this.panel.append(bar, label, this.text);
  }

  get changed() { return this.inputs.list !== this.savedText; }

  // Replaces the whole text as one step of the editor's undo.
  replaceText(text) {
    this.text.focus();
    this.text.select();
    if (!document.execCommand('insertText', false, text)) this.text.value = text;
    this.text.setSelectionRange(0, 0);
    this.text.scrollTop = 0;
    this.inputs.setList(this.text.value, this);
  }

  // Asks first whether to save a changed list, as the window does.
  async open() {
    if (this.changed) {
      const answer = await ask('The list was changed. Save the changes before opening another?',
        { save: 'Save', discard: 'Discard', cancel: 'Cancel' });
      if (answer === 'cancel') return;
      if (answer === 'save') this.save();
    }
    this.fileInput.click();
  }

  async load(file) {
    this.replaceText(await fileText(file));
    this.fileName = file.name;
    this.savedText = this.inputs.list;
    this.name.textContent = file.name;
  }

  // Written with CR LF line ends, as the window writes lists.
  save() {
    download(this.fileName, this.inputs.list.replace(/\r?\n/g, '\r\n'), 'text/plain');
    this.savedText = this.inputs.list;
  }

  async insertSeries() {
    this.insertAtCursor(await this.series.ask());
  }

  async importStock(file) {
    this.insertAtCursor(await this.stock.ask(await fileText(file), file.name));
  }

  // The text goes in at the cursor as one step of the editor's undo; null inserts nothing.
  insertAtCursor(text) {
    if (text === null) return;
    this.text.focus();
    if (!document.execCommand('insertText', false, text)) this.text.setRangeText(text);
    this.inputs.setList(this.text.value, this);
  }

  restoreBuiltin() {
    this.replaceText(this.core.builtinList());
    this.fileName = DefaultFileName;
    this.savedText = this.inputs.list;
    this.name.textContent = '';
  }

  // Shows the line (1-based) that does not read, selected.
  selectLine(line) {
    const [start, end] = lineRange(this.text.value, line);
    this.text.focus();
    this.text.setSelectionRange(start, end);
    const lineHeight = this.text.scrollHeight / Math.max(1, this.text.value.split('\n').length);
    this.text.scrollTop = Math.max(0, (line - 3) * lineHeight);
  }
}
