// The page's message box and question, over <dialog> elements: modal, Escape closes
// them, and the focus goes back where it was.
const box = () => document.getElementById('message-box');

export function showMessage(text, title = 'Zarvell') {
  const dialog = box();
  document.getElementById('message-title').textContent = title;
  document.getElementById('message-text').textContent = text;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(), { once: true });
    dialog.showModal();
  });
}

// Asks a question with the given buttons ({ value: caption }); resolves to the value of the
// button pressed, or 'cancel' for Escape.
export function ask(text, buttons, title = 'Zarvell') {
  const dialog = document.createElement('dialog');
  dialog.setAttribute('aria-labelledby', 'question-title');
  const form = document.createElement('form');
  form.method = 'dialog';
  const heading = document.createElement('h2');
  heading.id = 'question-title';
  heading.textContent = title;
  const message = document.createElement('p');
  message.textContent = text;
  const row = document.createElement('div');
  row.className = 'dialog-buttons';
  for (const [value, caption] of Object.entries(buttons)) {
    const button = document.createElement('button');
    button.value = value;
    button.textContent = caption;
    row.append(button);
  }
  form.append(heading, message, row);
  dialog.append(form);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      resolve(dialog.returnValue || 'cancel');
    }, { once: true });
    dialog.showModal();
  });
}
