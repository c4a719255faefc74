// The page's start. The search worker and the compiling of the core begin before anything
// else, so that they run while the rest of the page's scripts load; then the page's own
// instance of the core starts and the page is built.
import { compileCore } from './compiled_core.js';
import { SearchClient } from './search_client.js';

async function start() {
  // The link the page was opened with, before the page writes its own into the address.
  const openedWith = location.hash;
  const compiling = compileCore();
  const search = new SearchClient(compiling);
  try {
    const [{ Core }, { Page }] = await Promise.all([import('./core.js'), import('./page.js')]);
    const page = new Page(await Core.load(compiling), search);
    if (!page.openLink(openedWith)) page.updateAddress();
    document.body.classList.add('ready');
  } catch (error) {
    document.getElementById('loading').textContent = `Zarvell could not start: ${error.message}`;
    throw error;
  }
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
