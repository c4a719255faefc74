// Files in and out through the browser: a chosen file's text, and downloads.

// A list or settings file as the window reads it: UTF-8, or else Windows-1252.
export async function fileText(file) {
  const bytes = await file.arrayBuffer();
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

// Hands each file chosen through a (hidden) file input to the handler; the input's own
// button, or a test, chooses it.
export function onFileChosen(input, handler) {
  input.addEventListener('change', () => {
    const [file] = input.files;
    if (file) handler(file);
    input.value = '';
  });
}

export function download(name, content, type) {
  const url = URL.createObjectURL(new Blob([content], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
