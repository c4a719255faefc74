// The Table view over the core's ResultTable: only the rows in sight are in the page,
// asked for one by one as the view scrolls, so 100,000 rows scroll as smoothly as ten.
// Clicking a heading sorts by it (again: the other way), Best first ranks again; rows are
// selected with the mouse or the keyboard and copied as the core writes them.
const Overscan = 8;
const FitRows = 100;

function closenessColour(closeness) {
  const hue = (1 - Math.min(1, Math.max(0, closeness))) * 120;
  return `hsl(${hue} 100% 82.5%)`;
}

export class ResultsTable extends EventTarget {
  constructor(container) {
    super();
    this.container = container;
    this.grid = container.querySelector('table');
    this.colgroup = container.querySelector('colgroup');
    this.headRow = container.querySelector('thead tr');
    this.body = container.querySelector('tbody');
    this.table = null;
    this.columns = [];
    this.count = 0;
    this.rowHeight = 0;
    this.headHeight = 0;
    this.sort = { column: 'best', descending: false };
    this.selection = null;
    this.pool = [];
    this.hideEquivalent = false;
    this.frame = 0;
    this.topSpacer = document.createElement('tr');
    this.bottomSpacer = document.createElement('tr');
    this.topSpacer.className = this.bottomSpacer.className = 'spacer';
    container.addEventListener('scroll', () => this.renderSoon());
    container.addEventListener('keydown', (event) => this.keydown(event));
    this.body.addEventListener('click', (event) => this.click(event));
    new ResizeObserver(() => {
      this.headHeight = 0;
      this.renderSoon();
    }).observe(container);
  }

  // A fresh core table for a search's records; the old one is given back.
  use(table) {
    this.table?.delete();
    this.table = table;
    this.count = 0;
    this.told = null;
    this.selection = null;
    this.pool = [];
    this.columnsText = null;
    this.updateColumns();
    this.reload();
  }

  // The core's columns, which grow by the power columns once the records carry powers.
  updateColumns() {
    const text = this.table ? this.table.columns() : '[]';
    if (text === this.columnsText) return false;
    this.columnsText = text;
    this.columns = JSON.parse(text);
    this.pool = [];
    this.fitted = false;
    this.buildHead();
    return true;
  }

  buildHead() {
    this.colgroup.replaceChildren();
    this.headRow.replaceChildren();
    for (const column of this.columns) {
      this.colgroup.append(document.createElement('col'));
      const th = document.createElement('th');
      th.scope = 'col';
      th.dataset.column = column.name;
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = column.heading;
      button.title = column.toolTip ? `${column.toolTip} — click to sort` : 'Click to sort';
      button.addEventListener('click', () => this.sortBy(column.name));
      th.append(button);
      this.headRow.append(th);
    }
    this.fitColumns();
    this.markSort();
  }

  // Each column as wide as its longest cell among the first rows, or its heading's longest
  // word; headings wrap. Fitted when rows first arrive and again for the final records, so
  // the columns do not jump while a search runs.
  fitColumns() {
    const rows = Math.min(this.count, FitRows);
    const widths = this.columns.map((column) => Math.max(...column.heading.split(/\s+/).map((word) => word.length)) + 2);
    for (let index = 0; index < rows; index += 1) {
      JSON.parse(this.table.row(index)).forEach((text, n) => { widths[n] = Math.max(widths[n], text.length + 2); });
    }
    [...this.colgroup.children].forEach((col, n) => { col.style.width = `${widths[n]}ch`; });
    this.grid.style.width = `${widths.reduce((sum, width) => sum + width, 0)}ch`;
    this.headHeight = 0;
    this.fitted = rows > 0;
  }

  // The rows changed under the view: the search's snapshot, a sort, the hiding.
  reload() {
    if (this.table) this.applyOrder();
    this.count = this.table ? this.table.rowCount() : 0;
    this.grid.setAttribute('aria-rowcount', String(this.count + 1));
    this.dispatchEvent(new CustomEvent('rows', { detail: { count: this.count } }));
    this.render();
  }

  load(bytes, final = false) {
    if (!this.table) return;
    this.check(this.table.load(bytes));
    this.updateColumns();
    this.reload();
    // Fitted a frame later, apart from the load, which is long enough on its own.
    if (final || !this.fitted) {
      requestAnimationFrame(() => {
        this.fitColumns();
        this.render();
      });
    }
  }

  // The core's table keeps its order and hiding across loads: it is told only of a change,
  // since each one ranks all its rows again.
  applyOrder() {
    this.told = this.tellOrder(this.table, this.told);
  }

  // Tells a core table the order and hiding this view shows, where they differ from what
  // it was told before (null: a new table, best first with nothing hidden); gives what it
  // now holds.
  tellOrder(table, told) {
    const wanted = { hide: this.hideEquivalent, ...this.sort };
    const before = told ?? { hide: false, column: 'best', descending: false };
    if (wanted.hide !== before.hide) table.hideEquivalent(wanted.hide);
    if (wanted.column !== before.column || wanted.descending !== before.descending) {
      this.check(table.sortBy(wanted.column, wanted.descending));
    }
    return wanted;
  }

  // A core table filled and arranged elsewhere (a search's last records) takes the place
  // of the one shown; told is what tellOrder gave for it.
  adopt(table, told) {
    this.table?.delete();
    this.table = table;
    this.told = told;
    this.selection = null;
    this.updateColumns();
    this.reload();
    requestAnimationFrame(() => {
      this.fitColumns();
      this.render();
    });
  }

  // The core's table answers a failure with {"error": ...}; it is told, never swallowed.
  check(reply) {
    const { error } = JSON.parse(reply);
    if (error) this.dispatchEvent(new CustomEvent('fault', { detail: { message: error } }));
  }

  setHideEquivalent(hide) {
    this.hideEquivalent = hide;
    this.selection = null;
    this.reload();
  }

  // By a column, the other way when it is sorted by it already, unless descending is given.
  sortBy(column, descending = null) {
    const again = this.sort.column === column && column !== 'best';
    this.sort = { column, descending: descending ?? (again ? !this.sort.descending : false) };
    this.selection = null;
    this.markSort();
    this.reload();
    this.dispatchEvent(new CustomEvent('sort', { detail: this.sort }));
  }

  setSort(sort) {
    this.sort = { column: sort.column ?? 'best', descending: sort.descending === true };
    this.markSort();
  }

  markSort() {
    [...this.headRow.children].forEach((th, n) => {
      const sorted = this.columns[n]?.name === this.sort.column;
      if (sorted) th.setAttribute('aria-sort', this.sort.descending ? 'descending' : 'ascending');
      else th.removeAttribute('aria-sort');
    });
  }

  renderSoon() {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.render());
  }

  measureRow() {
    if (this.rowHeight > 0 || this.body.rows.length < 3) return;
    const row = this.body.rows[1];
    if (row && !row.classList.contains('spacer')) this.rowHeight = row.getBoundingClientRect().height;
  }

  // Measured once per layout of the headings: measuring asks the browser to lay the page
  // out there and then.
  headingHeight() {
    if (this.headHeight === 0) this.headHeight = this.headRow.getBoundingClientRect().height;
    return this.headHeight;
  }

  visibleRange() {
    const height = this.rowHeight || 22;
    const headHeight = this.headingHeight();
    const first = Math.max(0, Math.floor((this.container.scrollTop) / height) - Overscan);
    const shown = Math.ceil((this.container.clientHeight - headHeight) / height) + 2 * Overscan;
    return [first, Math.min(this.count, first + shown)];
  }

  render() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    if (this.container.offsetParent === null) return;
    const [first, end] = this.visibleRange();
    const height = this.rowHeight || 22;
    while (this.pool.length < end - first) this.pool.push(document.createElement('tr'));
    const rows = this.pool.slice(0, Math.max(0, end - first));
    rows.forEach((tr, k) => this.fillRow(tr, first + k));
    this.topSpacer.style.height = `${first * height}px`;
    this.bottomSpacer.style.height = `${(this.count - end) * height}px`;
    const shown = this.body.childElementCount === rows.length + 2 && rows.every((tr) => tr.parentNode === this.body);
    if (!shown) this.body.replaceChildren(this.topSpacer, ...rows, this.bottomSpacer);
    if (this.rowHeight === 0 && rows.length > 0) {
      this.measureRow();
      if (this.rowHeight > 0) this.render();
    }
  }

  // The rows in sight are kept and filled anew as the view scrolls, so that a row being
  // clicked is still there when the click ends.
  fillRow(tr, index) {
    const cells = JSON.parse(this.table.row(index));
    const closeness = JSON.parse(this.table.closeness(index)) ?? [];
    tr.dataset.index = String(index);
    tr.setAttribute('aria-rowindex', String(index + 2));
    const selected = this.isSelected(index);
    if (selected) tr.setAttribute('aria-selected', 'true');
    else tr.removeAttribute('aria-selected');
    tr.id = selected && index === this.selection.focus ? 'table-focus-row' : '';
    while (tr.cells.length < cells.length) tr.append(document.createElement('td'));
    cells.forEach((text, n) => {
      const td = tr.cells[n];
      if (td.textContent !== text) td.textContent = text;
      const tint = closeness[n] === null || closeness[n] === undefined ? '' : closenessColour(closeness[n]);
      td.style.backgroundColor = tint;
    });
  }

  isSelected(index) {
    if (!this.selection) return false;
    const [low, high] = this.selectedRange();
    return index >= low && index <= high;
  }

  selectedRange() {
    const { anchor, focus } = this.selection;
    return [Math.min(anchor, focus), Math.max(anchor, focus)];
  }

  select(index, extend) {
    if (this.count === 0) return;
    const row = Math.max(0, Math.min(this.count - 1, index));
    this.selection = { anchor: extend && this.selection ? this.selection.anchor : row, focus: row };
    this.grid.setAttribute('aria-activedescendant', 'table-focus-row');
    this.scrollToRow(row);
    this.render();
    this.dispatchEvent(new CustomEvent('select', { detail: { row } }));
  }

  scrollToRow(index) {
    const height = this.rowHeight || 22;
    const headHeight = this.headingHeight();
    const top = index * height;
    const view = this.container.clientHeight - headHeight;
    if (top < this.container.scrollTop) this.container.scrollTop = top;
    else if (top + height > this.container.scrollTop + view) this.container.scrollTop = top + height - view;
  }

  click(event) {
    const tr = event.target.closest('tr[data-index]');
    if (tr) this.select(Number(tr.dataset.index), event.shiftKey);
  }

  keydown(event) {
    const page = Math.max(1, Math.floor(this.container.clientHeight / (this.rowHeight || 22)) - 1);
    const focus = this.selection?.focus ?? -1;
    const moves = { ArrowDown: focus + 1, ArrowUp: focus - 1, PageDown: focus + page, PageUp: focus - page,
      Home: 0, End: this.count - 1 };
    if (event.key in moves && !event.altKey) {
      event.preventDefault();
      this.select(moves[event.key], event.shiftKey);
    } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
      event.preventDefault();
      this.selection = { anchor: 0, focus: this.count - 1 };
      this.render();
    }
  }

  // The selected rows as tab-separated text with a heading line, or null with none chosen.
  selectedText() {
    if (!this.table || !this.selection) return null;
    const [low, high] = this.selectedRange();
    return this.table.copyText(low, high);
  }
}
