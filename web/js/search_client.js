// The page's side of the search worker. One worker is kept ready; a search runs in it,
// and Cancel ends that worker and starts a fresh one from the compiled module, so a
// cancel takes effect at once however deep the search is.
const WorkerUrl = new URL('./search_worker.js', import.meta.url);

export class SearchClient {
  // compiling: the promise of the compiled module; the first worker starts loading its
  // scripts at once, while the module still compiles.
  constructor(compiling) {
    this.compiled = compiling;
    this.handlers = null;
    this.spawn();
  }

  get running() { return this.handlers !== null; }

  // handlers: { considered(report), lines(text), progress(found, fraction), snapshot(bytes),
  // records(bytes), done(outcome), failed(message) }, called in the order the worker hands
  // them on. The values-considered report comes first; a list that does not read ends the
  // run there, with no search. board: { values, maxNew } the results are counted against.
  run(calculator, state, list, handlers, board = { values: '', maxNew: null }) {
    if (this.running) throw new Error('A search is already running');
    if (this.fault !== null) {
      handlers.failed(this.fault);
      return;
    }
    this.handlers = handlers;
    this.post({ type: 'run', calculator, state: JSON.stringify(state), list, board });
  }

  // Messages reach the worker in order, each once the module is compiled.
  post(message) {
    const { worker } = this;
    this.compiled.then(() => worker.postMessage(message));
  }

  cancel() {
    if (!this.running) return;
    this.worker.terminate();
    this.handlers = null;
    this.spawn();
  }

  spawn() {
    this.fault = null;
    this.worker = new Worker(WorkerUrl, { type: 'module' });
    this.worker.onmessage = ({ data }) => this.receive(data);
    this.worker.onerror = (event) => {
      const message = event.message || 'The search worker could not start';
      if (this.running) this.receive({ type: 'failed', message });
      else this.fault = message;
    };
    const { worker } = this;
    this.compiled.then((wasmModule) => worker.postMessage({ type: 'start', wasmModule }));
  }

  receive(message) {
    const handlers = this.handlers;
    if (handlers === null || message.type === 'ready') return;
    switch (message.type) {
      case 'considered':
        if (message.report.error) this.handlers = null;
        handlers.considered(message.report);
        break;
      case 'lines': handlers.lines(message.text); break;
      case 'progress': handlers.progress(message.found, message.fraction); break;
      case 'snapshot': handlers.snapshot(message.bytes); break;
      case 'records': handlers.records(message.bytes); break;
      case 'done':
        this.handlers = null;
        handlers.done(message.outcome);
        break;
      case 'failed':
        this.handlers = null;
        this.worker.terminate();
        this.spawn();
        handlers.failed(message.message);
        break;
      default: break;
    }
  }
}
