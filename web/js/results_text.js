// The Text view: the search's lines exactly as zarvell-cli prints them. They arrive in
// batches and go into the page once a frame, each batch a block of its own, so that a new
// batch lays out only itself and a batch out of sight is not drawn at all. The element's
// textContent is the lines, byte for byte.
const LineHeightPx = 16;

export class ResultsText {
  constructor(element) {
    this.element = element;
    this.batches = [];
    this.pending = [];
    this.frame = 0;
  }

  clear() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.batches = [];
    this.pending = [];
    this.element.replaceChildren();
  }

  append(text) {
    this.batches.push(text);
    this.pending.push(text);
    if (this.frame === 0) this.frame = requestAnimationFrame(() => this.flush());
  }

  // Puts what has arrived into the page now; the end of a search calls it.
  flush() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    if (this.pending.length === 0) return;
    const text = this.pending.join('');
    this.pending = [];
    const block = document.createElement('div');
    block.className = 'text-batch';
    block.textContent = text;
    block.style.containIntrinsicSize = `auto ${text.split('\n').length * LineHeightPx}px`;
    this.element.append(block);
  }

  text() { return this.batches.join(''); }
}
