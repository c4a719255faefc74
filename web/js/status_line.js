// The status line (id "status"), the progress bar and Cancel. While a search runs the line
// counts what was found and the time so far; its end shows the core's status text. A
// quick search never shows the bar and Cancel: they appear after a third of a second,
// as in the window.
const ShowDelayMs = 333;
const TickMs = 100;

// The running count and the seconds are the only figures the page writes itself, as the
// core's status texts write them: "," between thousands, "." before the decimals.
const Count = new Intl.NumberFormat('en-US', { maximumFractionDigits: 0 });
const Seconds = new Intl.NumberFormat('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2, useGrouping: false });

function combinations(count) {
  return `${Count.format(count)} ${count === 1 ? 'combination' : 'combinations'}`;
}

export class StatusLine {
  constructor() {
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
    this.show(`Searching… ${combinations(this.found)} found in ${Seconds.format(this.elapsedSeconds)} s`);
  }

  cancelledText() {
    return `Search cancelled after ${Seconds.format(this.elapsedSeconds)} s, with ${combinations(this.found)} found before the cancel.`;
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
