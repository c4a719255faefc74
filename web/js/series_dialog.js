// The Insert E-series Range dialog: the series, its two ends and a tolerance, checked by the
// core as they are typed; OK gives the block the core writes for them.
export class SeriesDialog {
  constructor(core) {
    this.core = core;
    this.dialog = document.getElementById('series-dialog');
    this.fields = ['series-name', 'series-from', 'series-to', 'series-tol'].map((id) => document.getElementById(id));
    this.check = document.getElementById('series-check');
    this.ok = document.getElementById('series-ok');
    for (const field of this.fields) field.addEventListener('input', () => this.block());
  }

  // The block for the dialog's fields, or null with the reason shown.
  block() {
    const [series, from, to, tol] = this.fields.map((field) => field.value.trim());
    try {
      const text = this.core.seriesBlock(series, from, to, tol);
      this.check.textContent = `Inserts ${text.split('\n', 1)[0]}`;
      this.ok.disabled = false;
      return text;
    } catch (error) {
      this.check.textContent = error.message;
      this.ok.disabled = true;
      return null;
    }
  }

  ask() {
    this.block();
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => {
        resolve(this.dialog.returnValue === 'ok' ? this.block() : null);
      }, { once: true });
      this.dialog.returnValue = '';
      this.dialog.showModal();
    });
  }
}
