// Runs one search on the worker's thread and hands its stream to the page. The page ends a
// search by ending the worker, so nothing here needs to listen for a cancel.
import createZarvell from '../zarvell_web.mjs';
import { instantiateFrom } from './compiled_core.js';

// Lines are handed on in batches of about this many characters, or sooner with the
// progress that comes every tenth of a second, so the page stays a few messages behind.
const LineBatchChars = 256 * 1024;

let core = null;
let pendingLines = [];
let pendingChars = 0;

function flushLines() {
  if (pendingLines.length === 0) return;
  self.postMessage({ type: 'lines', text: pendingLines.join('') });
  pendingLines = [];
  pendingChars = 0;
}

// The core hands a view into its own memory: copy it before the memory moves on.
function postBytes(type, view) {
  const bytes = view.slice();
  self.postMessage({ type, bytes }, [bytes.buffer]);
}

const callbacks = {
  lines(text) {
    pendingLines.push(text);
    pendingChars += text.length;
    if (pendingChars >= LineBatchChars) flushLines();
  },
  progress(found, fraction) {
    flushLines();
    self.postMessage({ type: 'progress', found, fraction });
  },
  snapshot(view) {
    flushLines();
    postBytes('snapshot', view);
  },
  records(view) {
    flushLines();
    postBytes('records', view);
  },
  done(json) {
    flushLines();
    self.postMessage({ type: 'done', outcome: JSON.parse(json) });
  },
};

// The list's report first, read here rather than on the page's thread; a list that does
// not read is not searched.
function run({ calculator, state, list, board }) {
  const report = JSON.parse(core.valuesConsidered(list));
  self.postMessage({ type: 'considered', report });
  if (report.error) return;
  const search = new core.Search();
  try {
    if (board) search.countAgainst(board.values, board.maxNew ?? -1);
    search.run(calculator, state, list, callbacks);
  } catch (error) {
    flushLines();
    self.postMessage({ type: 'failed', message: String(error?.message ?? error) });
  } finally {
    search.delete();
  }
}

// The page may ask for a search before the core is ready: the run waits for it.
let ready = null;

self.onmessage = async ({ data }) => {
  if (data.type === 'start') {
    ready = createZarvell(instantiateFrom(data.wasmModule));
    ready.then(() => self.postMessage({ type: 'ready' }), () => {});
  } else if (data.type === 'run') {
    try {
      core = await ready;
    } catch (error) {
      self.postMessage({ type: 'failed', message: `The core did not start: ${error?.message ?? error}` });
      return;
    }
    run(data);
  }
};
