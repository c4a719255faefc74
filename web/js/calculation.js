// Calculate and Cancel. Calculate reads the list first: a list that does not read stops it
// with a message, the previous results left in place and the line that does not read
// selected in the Resistors tab. Otherwise the values-considered report is shown and the
// search runs in the worker, its stream going to the results area and the status line.
import { showMessage } from './message_box.js';

const CancelledNotice = 'Search cancelled. The lines above are those found before it stopped.\n';

export class Calculation {
  constructor({ inputs, search, results, status, listEditor, consideredView, showTab, board }) {
    Object.assign(this, { inputs, search, results, status, listEditor, consideredView, showTab, board });
    this.finishing = false;
    document.getElementById('cancel').addEventListener('click', () => this.cancel());
  }

  // From Calculate until the search's records are all in the table.
  get running() { return this.search.running || this.finishing; }

  run(form) {
    if (this.running) return;
    if (!form.commitAll()) {
      this.status.show(form.faultLine.textContent);
      return;
    }
    this.searchStarted = false;
    this.setBusy(true);
    const state = JSON.stringify(this.inputs.values);
    this.search.run(form.calculator.name, this.inputs.values, this.inputs.list, {
      considered: (report) => this.listRead(form.calculator.name, report, state),
      lines: (text) => this.results.lines(text),
      progress: (found, fraction) => this.status.progress(found, fraction),
      snapshot: (bytes) => this.results.snapshot(bytes),
      records: (bytes) => this.results.records(bytes),
      done: (outcome) => this.finish(outcome),
      failed: (message) => this.fail(message),
    }, this.board());
  }

  // The list read: its report shown and the results cleared for the search, or, for a list
  // that does not read, its error told and the previous results left as they were.
  listRead(calculator, report, state) {
    if (report.error) {
      this.setBusy(false);
      this.reportListError(report.error, report.line);
      return;
    }
    this.consideredView.textContent = report.lines;
    this.results.start(calculator, report.rangeNames, state);
    this.status.start();
    this.searchStarted = true;
  }

  async finish(outcome) {
    this.status.stop();
    this.finishing = true;
    try {
      await this.results.finish(outcome);
    } finally {
      this.finishing = false;
    }
    this.status.show(outcome.status);
    this.setBusy(false);
    if (outcome.errorLine) this.reportListError(outcome.error, outcome.errorLine);
  }

  fail(message) {
    this.status.stop();
    this.results.stopped('');
    this.status.show(`Search stopped by an error: ${message}`);
    this.setBusy(false);
  }

  // Ends the worker at once; the lines found so far stay, with a last line saying so.
  cancel() {
    if (!this.search.running) return;
    this.search.cancel();
    this.status.stop();
    if (this.searchStarted) {
      this.results.stopped(CancelledNotice);
      this.status.show(this.status.cancelledText());
    }
    this.setBusy(false);
  }

  async reportListError(message, line) {
    this.status.show(line ? `Stopped by an error in line ${line} of the list.` : `Stopped by an error in the list: ${message}`);
    await showMessage(message, 'Error in the resistor list');
    this.showTab('resistors');
    if (line) this.listEditor.selectLine(line);
  }

  setBusy(busy) {
    document.body.classList.toggle('searching', busy);
    document.getElementById('results-text').setAttribute('aria-busy', String(busy));
    for (const button of document.querySelectorAll('button.calculate')) button.setAttribute('aria-disabled', String(busy));
  }
}
