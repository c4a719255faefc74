// A row of tabs over panels, worked as the ARIA tabs pattern asks: the arrow keys, Home
// and End move between tabs and show their panel; Tab goes on into the panel.
export class TabList extends EventTarget {
  // entries: [{ id, caption, panel }]
  constructor(container, entries) {
    super();
    this.entries = entries;
    this.buttons = entries.map((entry) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.role = 'tab';
      button.id = `tab-${entry.panel.id}`;
      button.textContent = entry.caption;
      button.setAttribute('aria-controls', entry.panel.id);
      button.addEventListener('click', () => this.select(entry.id));
      button.addEventListener('keydown', (event) => this.keydown(event));
      container.append(button);
      return button;
    });
    this.current = null;
    this.select(entries[0].id, false);
  }

  select(id, announce = true) {
    const index = this.entries.findIndex((entry) => entry.id === id);
    if (index < 0 || this.current === id) return;
    this.current = id;
    this.entries.forEach((entry, n) => {
      const chosen = n === index;
      this.buttons[n].setAttribute('aria-selected', String(chosen));
      this.buttons[n].tabIndex = chosen ? 0 : -1;
      entry.panel.hidden = !chosen;
    });
    if (announce) this.dispatchEvent(new CustomEvent('select', { detail: { id } }));
  }

  keydown(event) {
    const index = this.entries.findIndex((entry) => entry.id === this.current);
    const last = this.entries.length - 1;
    const next = { ArrowRight: index + 1, ArrowLeft: index - 1, Home: 0, End: last }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    const wrapped = (next + this.entries.length) % this.entries.length;
    this.select(this.entries[wrapped].id);
    this.buttons[wrapped].focus();
  }
}
