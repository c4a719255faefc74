// The Import Stock CSV dialog: the columns the core found in an inventory CSV, which the
// user may name otherwise, the least stock, and a preview of the list the core writes, with
// what it read and skipped; OK gives that list.
const Columns = ['value', 'tol', 'group', 'qty'];
const PreviewLines = 16;

function option(value, caption) {
  const node = document.createElement('option');
  node.value = value;
  node.textContent = caption;
  return node;
}

export class StockDialog {
  constructor(core) {
    this.core = core;
    this.dialog = document.getElementById('stock-dialog');
    this.selects = Object.fromEntries(Columns.map((name) => [name, document.getElementById(`stock-${name}`)]));
    this.minQty = document.getElementById('stock-min-qty');
    this.check = document.getElementById('stock-check');
    this.preview = document.getElementById('stock-preview');
    this.ok = document.getElementById('stock-ok');
    for (const select of Object.values(this.selects)) select.addEventListener('change', () => this.read());
    this.minQty.addEventListener('input', () => this.read());
  }

  // The columns the selects name (null: found by their common names) and the least stock.
  options() {
    const named = Object.fromEntries(Columns.map((name) => [name, this.selects[name].value || null]));
    const least = this.minQty.value.trim();
    return { ...named, minQty: least === '' ? null : Number(least), rangeName: this.rangeName };
  }

  // The list for the CSV and the dialog's choices, or null with the reason shown.
  read() {
    try {
      const stock = this.core.importStock(this.csv, this.options());
      const skipped = stock.skipped.slice(0, 3).map((row) => `line ${row.line}: ${row.reason}`);
      this.check.textContent = [stock.summary, ...skipped].join('\n');
      this.preview.textContent = stock.list.split('\n').slice(0, PreviewLines).join('\n');
      this.ok.disabled = !/\n\s*\d/.test(stock.list);
      return stock;
    } catch (error) {
      this.check.textContent = error.message;
      this.preview.textContent = '';
      this.ok.disabled = true;
      return null;
    }
  }

  // The header's names in each select, the first entry standing for "found by its name".
  offerColumns(header) {
    for (const name of Columns) {
      const first = name === 'group' ? '(one range)' : '(found by its name)';
      this.selects[name].replaceChildren(option('', first), ...header.map((column) => option(column, column)));
    }
  }

  // Shows the dialog for the CSV text; the list to insert, or null. Without a range column
  // the one range is named after the file, as zarvell-cli names it.
  ask(csvText, fileName) {
    this.csv = csvText;
    this.rangeName = fileName.replace(/\.[^.]*$/, '');
    this.minQty.value = '';
    this.offerColumns([]);
    const first = this.read();
    if (first) this.offerColumns(first.header);
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => {
        const stock = this.dialog.returnValue === 'ok' ? this.read() : null;
        resolve(stock ? stock.list : null);
      }, { once: true });
      this.dialog.returnValue = '';
      this.dialog.showModal();
    });
  }
}
