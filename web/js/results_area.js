// The results area: the Text, Table and Plot views of one search's stream, and what is done
// with them (copy, export as CSV or JSON, save the plot). The search's lines go to the
// text; its snapshots and, at its end, the records it kept go to a core ResultTable that
// both the table and the plot read.
import { TabList } from './tab_list.js';
import { ResultsText } from './results_text.js';
import { ResultsTable } from './results_table.js';
import { ResultsPlot } from './results_plot.js';
import { download } from './files.js';

// The records of a search's end load this many at a time, a few milliseconds' work each.
const RecordsPerPart = 5000;

// Resolves in a task of its own, after what waits in the page's queue (input, drawing).
function nextTask() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

export class ResultsArea {
  constructor({ core, settings }) {
    this.core = core;
    this.settings = settings;
    this.choices = { view: 'text', sort: { column: 'best', descending: false }, hideEquivalent: false,
      ...settings.viewChoices() };
    this.calculator = null;
    this.columnsKind = 'standard';
    this.onFault = () => {};
    this.text = new ResultsText(document.getElementById('results-text'));
    this.table = new ResultsTable(document.getElementById('results-table'));
    this.plot = new ResultsPlot(document.getElementById('results-plot'), document.getElementById('plot-hover'));
    this.tabs = new TabList(document.getElementById('results-tabs'), [
      { id: 'text', caption: 'Text', panel: document.getElementById('view-text') },
      { id: 'table', caption: 'Table', panel: document.getElementById('view-table') },
      { id: 'plot', caption: 'Plot', panel: document.getElementById('view-plot') },
    ]);
    this.hide = document.getElementById('hide-equivalent');
    this.wire();
    this.table.setSort(this.choices.sort);
    this.table.hideEquivalent = this.choices.hideEquivalent;
    this.hide.checked = this.choices.hideEquivalent;
    this.tabs.select(this.choices.view);
    this.showTools(this.tabs.current);
  }

  wire() {
    this.tabs.addEventListener('select', ({ detail }) => {
      this.keep({ view: detail.id });
      this.showTools(detail.id);
      if (detail.id === 'table') this.table.render();
      if (detail.id === 'plot') this.plot.render();
    });
    this.hide.addEventListener('change', () => {
      this.table.setHideEquivalent(this.hide.checked);
      this.keep({ hideEquivalent: this.hide.checked });
    });
    document.getElementById('best-first').addEventListener('click', () => this.table.sortBy('best'));
    // The sort is stable over rows kept best first: each group of as many new values stays best first.
    document.getElementById('fewest-new').addEventListener('click', () => this.table.sortBy('new_values', false));
    this.table.addEventListener('sort', ({ detail }) => this.keep({ sort: detail }));
    this.table.addEventListener('rows', () => this.plot.renderSoon());
    this.table.addEventListener('fault', ({ detail }) => this.onFault(`The table could not show the results: ${detail.message}`));
    this.table.addEventListener('select', ({ detail }) => this.plot.select(detail.row));
    this.plot.addEventListener('step', ({ detail }) => this.table.select(detail.row, false));
    this.plot.addEventListener('choose', ({ detail }) => {
      this.tabs.select('table');
      this.table.select(detail.row, false);
    });
    document.getElementById('copy-results').addEventListener('click', () => this.copy());
    document.getElementById('results-table').addEventListener('copy', (event) => {
      const text = this.table.selectedText();
      if (text === null) return;
      event.preventDefault();
      event.clipboardData.setData('text/plain', text);
    });
    document.getElementById('export-csv').addEventListener('click', () => this.export('csv'));
    document.getElementById('export-json').addEventListener('click', () => this.export('json'));
    document.getElementById('save-plot').addEventListener('click', () => this.savePlot());
  }

  showTools(view) {
    document.getElementById('table-tools').hidden = view !== 'table';
    document.getElementById('plot-tools').hidden = view !== 'plot';
  }

  keep(choice) {
    Object.assign(this.choices, choice);
    this.settings.saveViewChoices(this.choices);
  }

  // A new search: the views empty, a core table ready for its records.
  // state: the inputs the search runs with, as JSON, for the spread of a row's builds.
  start(calculator, rangeNames, state) {
    this.calculator = calculator;
    this.state = state;
    this.text.clear();
    this.newTable('standard', rangeNames);
  }

  newTable(columnsKind, rangeNames) {
    this.setColumnsKind(columnsKind);
    const table = this.core.newResultTable(this.calculator, columnsKind, rangeNames);
    table.useInputs(this.state);
    this.table.use(table);
    this.plot.use(table);
  }

  // The columns the table has; the reuse ranking needs the board's.
  setColumnsKind(columnsKind) {
    this.columnsKind = columnsKind;
    document.getElementById('fewest-new').disabled = !columnsKind.endsWith('+board');
  }

  lines(text) { this.text.append(text); }
  snapshot(bytes) { this.table.load(bytes); }
  records(bytes) { this.finalRecords = bytes; }

  // The search's end: its last lines in place, and the records it kept in a new core table
  // under the columns it says. They go in a part at a time, a task each, so that the page
  // answers while they load; the table shows the search's last snapshot until then.
  async finish(outcome) {
    this.text.flush();
    const records = this.finalRecords;
    this.finalRecords = null;
    if (!records) {
      if (outcome.columns !== this.columnsKind) this.newTable(outcome.columns, outcome.rangeNames);
      return;
    }
    const table = this.core.newResultTable(this.calculator, outcome.columns, outcome.rangeNames);
    table.useInputs(this.state);
    const told = this.table.tellOrder(table, null);
    const partBytes = RecordsPerPart * this.core.recordBytes;
    for (let start = 0; start < records.length; start += partBytes) {
      this.table.check(table.append(records.subarray(start, start + partBytes)));
      await nextTask();
    }
    this.table.check(table.arrange());
    this.setColumnsKind(outcome.columns);
    this.table.adopt(table, told);
    this.plot.use(table);
  }

  // A cancelled search keeps its lines and says so in a last line, as the window does.
  stopped(notice) {
    this.finalRecords = null;
    this.text.append(notice);
    this.text.flush();
  }

  async copy() {
    const text = this.tabs.current === 'table' ? this.table.selectedText() ?? this.wholeTable() : this.text.text();
    await navigator.clipboard.writeText(text);
  }

  wholeTable() {
    return this.table.count > 0 ? this.table.table.copyText(0, this.table.count - 1) : '';
  }

  export(format) {
    const table = this.table.table;
    if (!table || this.table.count === 0) return;
    const content = format === 'csv' ? table.csv() : table.json();
    download(`results.${format}`, content, format === 'csv' ? 'text/csv' : 'application/json');
  }

  savePlot() {
    const svg = this.plot.svgText();
    if (svg) download('plot.svg', svg, 'image/svg+xml');
  }
}
