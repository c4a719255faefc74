// The window's keys: Enter in a calculator tab's field, box or button runs its Calculate,
// Alt+C runs the current calculator's anywhere on the page, Escape cancels a running search
// and Ctrl+O opens a list. The focus stays where it was.
function dialogOpen() { return document.querySelector('dialog[open]') !== null; }

function calculatesOnEnter(target) {
  if (target.matches('select, textarea')) return target.matches('select');
  if (target.matches('input')) return ['text', 'checkbox', 'radio'].includes(target.type);
  return target.matches('button.calculate');
}

export function bindKeys({ calculate, cancel, running, openList, forms }) {
  for (const form of forms) {
    form.panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey || !calculatesOnEnter(event.target)) return;
      event.preventDefault();
      form.requestCalculate();
    });
  }
  document.addEventListener('keydown', (event) => {
    if (dialogOpen()) return;
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyC') {
      event.preventDefault();
      calculate();
    } else if (event.key === 'Escape' && running()) {
      event.preventDefault();
      cancel();
    } else if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'o') {
      event.preventDefault();
      openList();
    }
  });
}
