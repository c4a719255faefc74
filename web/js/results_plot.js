// The Plot view: the table's first rows, as many as fit (up to 30), each a bar from its
// worst-case low to its worst-case high with a mark at its nominal figure, labelled with
// its resistors; the target as a red line and the acceptance window shaded; where a yield
// was asked for, the selected row's builds as a histogram along the scale in its band. The
// core gives the figures, the scale, the histogram and every text; the page only places
// them in an SVG.
const SvgNs = 'http://www.w3.org/2000/svg';
const MaxRows = 30;
const RowPitch = 22;
const LabelWidth = 190;
const Margin = 12;
const LegendHeight = 34;
const ScaleHeight = 44;
// The histogram's bins are about this many pixels wide.
const BinWidth = 4;

function element(name, attributes, parent, text) {
  const node = document.createElementNS(SvgNs, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== undefined) node.textContent = text;
  parent?.append(node);
  return node;
}

export class ResultsPlot extends EventTarget {
  constructor(container, hoverLine) {
    super();
    this.container = container;
    this.hoverLine = hoverLine;
    this.table = null;
    this.svg = null;
    this.frame = 0;
    this.selectedRow = -1;
    new ResizeObserver(() => this.renderSoon()).observe(container);
    // The arrow keys step through the rows, as in the table, and Enter shows the row there.
    container.addEventListener('keydown', (event) => {
      const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
      if (step !== undefined) {
        event.preventDefault();
        this.dispatchEvent(new CustomEvent('step', { detail: { row: Math.max(0, this.selectedRow + step) } }));
      } else if (event.key === 'Enter' && this.selectedRow >= 0) {
        this.dispatchEvent(new CustomEvent('choose', { detail: { row: this.selectedRow } }));
      }
    });
  }

  use(table) {
    this.table = table;
    this.renderSoon();
  }

  select(row) {
    this.selectedRow = row;
    this.renderSoon();
  }

  renderSoon() {
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.render());
  }

  rowsThatFit(height) {
    return Math.max(1, Math.min(MaxRows, Math.floor((height - LegendHeight - ScaleHeight - 2 * Margin) / RowPitch)));
  }

  render() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    const { clientWidth: width, clientHeight: height } = this.container;
    if (width === 0 || height === 0) return;
    const count = this.table ? Math.min(this.table.rowCount(), this.rowsThatFit(height)) : 0;
    if (count === 0) {
      this.container.replaceChildren();
      this.svg = null;
      return;
    }
    this.svg = this.draw(JSON.parse(this.table.plot(0, count)), width, height);
    this.container.replaceChildren(this.svg);
  }

  draw(plot, width, height) {
    const svg = element('svg', { viewBox: `0 0 ${width} ${height}`, width, height, class: 'plot', role: 'img' });
    element('title', {}, svg, `Worst-case windows of the best ${plot.rows.length} combinations`);
    const left = Math.min(LabelWidth, width * 0.4);
    const area = { left, right: width - Margin, top: Margin + LegendHeight, bottom: Margin + LegendHeight + plot.rows.length * RowPitch };
    const x = (value) => area.left + ((value - plot.scaleLow) / (plot.scaleHigh - plot.scaleLow)) * (area.right - area.left);
    const clamp = (value) => Math.min(area.right, Math.max(area.left, x(value)));
    const spread = this.selectedSpread(plot, area);
    this.drawLegend(svg, area, spread.length > 0);
    element('rect', { class: 'window', x: clamp(plot.windowLow), y: area.top,
      width: Math.max(0, clamp(plot.windowHigh) - clamp(plot.windowLow)), height: area.bottom - area.top }, svg);
    this.drawScale(svg, plot, area, x);
    plot.rows.forEach((row, n) => this.drawRow(svg, row, n, area, x, spread));
    element('line', { class: 'target', x1: x(plot.target), x2: x(plot.target), y1: area.top - 4, y2: area.bottom + 4 }, svg);
    element('text', { class: 'axis-title', x: (area.left + area.right) / 2, y: area.bottom + ScaleHeight - 6, 'text-anchor': 'middle' },
      svg, plot.axisTitle);
    return svg;
  }

  // The shares of the selected row's builds in bins along the scale, or none.
  selectedSpread(plot, area) {
    if (!plot.rows.some((row) => row.row === this.selectedRow)) return [];
    const bins = Math.max(1, Math.round((area.right - area.left) / BinWidth));
    return JSON.parse(this.table.histogram(this.selectedRow, plot.scaleLow, plot.scaleHigh, bins));
  }

  drawLegend(svg, area, withSpread) {
    const entries = [['target', 'Target'], ['window', 'Acceptance window'], ['bar', 'Worst-case low to high'], ['nominal', 'Nominal']];
    if (withSpread) entries.push(['spread', 'Builds of the selected row']);
    let at = area.left;
    for (const [kind, text] of entries) {
      const y = Margin + 6;
      if (kind === 'target') element('line', { class: 'target', x1: at + 6, x2: at + 6, y1: y - 6, y2: y + 6 }, svg);
      else if (kind === 'nominal') element('line', { class: 'nominal', x1: at + 6, x2: at + 6, y1: y - 6, y2: y + 6 }, svg);
      else element('rect', { class: kind, x: at, y: y - 5, width: 14, height: 10 }, svg);
      element('text', { class: 'legend', x: at + 18, y, 'dominant-baseline': 'central' }, svg, text);
      at += 30 + text.length * 6.5;
    }
  }

  // An edge of the acceptance window beyond the scale is marked at the border it lies past.
  drawEdgeMarks(svg, plot, area) {
    for (const mark of plot.edgeMarks ?? []) {
      const high = mark.value > plot.scaleHigh;
      const tip = high ? area.right : area.left;
      const back = high ? tip - 8 : tip + 8;
      const y = area.top - 10;
      element('polygon', { class: 'edge-mark', points: `${tip},${y} ${back},${y - 5} ${back},${y + 5}` }, svg);
      element('text', { class: 'edge-label', x: high ? back - 3 : back + 3, y, 'text-anchor': high ? 'end' : 'start',
        'dominant-baseline': 'central' }, svg, mark.text);
    }
  }

  drawScale(svg, plot, area, x) {
    this.drawEdgeMarks(svg, plot, area);
    element('line', { class: 'axis', x1: area.left, x2: area.right, y1: area.bottom, y2: area.bottom }, svg);
    for (const tick of plot.ticks) {
      const at = x(tick.value);
      element('line', { class: 'tick', x1: at, x2: at, y1: area.top, y2: area.bottom + 4 }, svg);
      element('text', { class: 'tick-label', x: at, y: area.bottom + 16, 'text-anchor': 'middle' }, svg, tick.text);
    }
  }

  drawRow(svg, row, n, area, x, spread) {
    const top = area.top + n * RowPitch;
    const band = element('g', { class: `plot-row${row.row === this.selectedRow ? ' selected' : ''}`, 'data-row': row.row }, svg);
    element('rect', { class: 'band', x: 0, y: top, width: area.right, height: RowPitch }, band);
    element('text', { class: 'row-label', x: area.left - 8, y: top + RowPitch / 2, 'text-anchor': 'end', 'dominant-baseline': 'central' },
      band, row.label);
    if (Number.isFinite(row.low) && Number.isFinite(row.high)) {
      element('rect', { class: 'bar', x: x(row.low), y: top + 5, width: Math.max(1, x(row.high) - x(row.low)), height: RowPitch - 10 }, band);
      element('line', { class: 'nominal', x1: x(row.nominal), x2: x(row.nominal), y1: top + 3, y2: top + RowPitch - 3 }, band);
    }
    if (row.row === this.selectedRow) this.drawSpread(band, spread, top, area);
    if (row.row === this.selectedRow) this.hoverLine.textContent = row.tip ?? row.label;
    band.addEventListener('pointerenter', () => { this.hoverLine.textContent = row.tip ?? row.label; });
    band.addEventListener('click', () => this.dispatchEvent(new CustomEvent('choose', { detail: { row: row.row } })));
  }

  drawSpread(band, spread, top, area) {
    const width = (area.right - area.left) / spread.length;
    spread.forEach((share, n) => {
      if (share <= 0) return;
      const height = share * (RowPitch - 4);
      element('rect', { class: 'spread', x: area.left + n * width, y: top + RowPitch - 2 - height, width, height }, band);
    });
  }

  // The plot as a standalone SVG file, without the selection.
  svgText() {
    if (!this.svg) return null;
    const copy = this.svg.cloneNode(true);
    copy.setAttribute('xmlns', SvgNs);
    copy.querySelectorAll('.selected').forEach((node) => node.classList.remove('selected'));
    const style = document.createElementNS(SvgNs, 'style');
    style.textContent = PlotStyle;
    copy.prepend(style);
    return new XMLSerializer().serializeToString(copy);
  }
}

// The plot's colours inside a saved file, where the page's style sheet does not reach.
const PlotStyle = `
text { font: 12px sans-serif; fill: #000; }
.window { fill: rgb(200, 235, 200); stroke: rgb(40, 130, 40); }
.bar { fill: rgb(70, 110, 180); }
.nominal { stroke: #000; stroke-width: 2; }
.target { stroke: rgb(190, 30, 30); stroke-width: 2; }
.axis, .tick { stroke: #888; }
.tick { stroke-dasharray: 2 3; }
.band { fill: transparent; }
.edge-mark { fill: rgb(40, 130, 40); }
.spread { fill: rgba(110, 40, 150, 0.85); }
`;
