// The status line (id "status"), the progress bar and Cancel. While a search runs the line
// counts what was found and the time so far, in the core's words, as its end does. A
// quick search never shows the bar and Cancel: they appear after a third of a second,
// as in the window.
const ShowDelayMs = 333;
const TickMs = 100;

export class StatusLine {
  constructor(core) {
    this.core = core;
    this.line = document.getElementById('status');
    this.bar = document.getElementById('search-progress');
    this.cancel = document.getElementById('cancel');
    this.started = 0;
    this.found = 0;
    this.showTimer = 0;
    this.tick = 0;
  }

  get elapsedSeconds() { return (performance.now() - this.started) / 1000; }

  start() {
    this.started = performance.now();
    this.found = 0;
    this.bar.value = 0;
    this.write();
    this.showTimer = setTimeout(() => { this.bar.hidden = false; this.cancel.hidden = false; }, ShowDelayMs);
    this.tick = setInterval(() => this.write(), TickMs);
  }

  progress(found, fraction) {
    this.found = found;
    this.bar.value = fraction;
  }

  write() {
    this.show(this.core.runningStatus(this.found, this.elapsedSeconds));
  }

  cancelledText() {
    return this.core.cancelledStatus(this.found, this.elapsedSeconds);
  }

  stop() {
    clearTimeout(this.showTimer);
    clearInterval(this.tick);
    this.bar.hidden = true;
    this.cancel.hidden = true;
  }

  show(text) {
    this.line.textContent = text;
    this.line.title = text;
  }
}
