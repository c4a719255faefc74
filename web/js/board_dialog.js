// The Board Values dialog: the values already on the board, typed or pasted, checked by the
// core as they are typed, and how many new values a result may add; OK keeps them for the
// next Calculate and for the next visit.
export class BoardDialog {
  constructor(core, settings) {
    this.core = core;
    this.settings = settings;
    this.dialog = document.getElementById('board-dialog');
    this.values = document.getElementById('board-values');
    this.maxNew = document.getElementById('board-max-new');
    this.check = document.getElementById('board-check');
    this.ok = document.getElementById('board-ok');
    this.current = settings.board();
    this.values.addEventListener('input', () => this.verdict());
  }

  // Whether the values read; the line below them says how many, or which does not.
  verdict() {
    try {
      this.check.textContent = this.core.boardCheck(this.values.value);
      this.ok.disabled = false;
      return true;
    } catch (error) {
      this.check.textContent = error.message;
      this.ok.disabled = true;
      return false;
    }
  }

  // Shows the dialog with the board kept; OK keeps what it then holds.
  ask() {
    this.values.value = this.current.values;
    this.maxNew.value = this.current.maxNew === null ? 'any' : String(this.current.maxNew);
    this.verdict();
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => {
        if (this.dialog.returnValue === 'ok' && this.verdict()) {
          const maxNew = this.maxNew.value === 'any' ? null : Number(this.maxNew.value);
          this.current = { values: this.values.value, maxNew };
          this.settings.saveBoard(this.current);
        }
        resolve(this.current);
      }, { once: true });
      this.dialog.returnValue = '';
      this.dialog.showModal();
    });
  }
}
