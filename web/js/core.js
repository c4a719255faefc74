// The page's own instance of the WebAssembly core. Everything the page shows that is
// worked out (numbers, texts, orders, checks) comes from here; the page only places it.
import createZarvell from '../zarvell_web.mjs';
import { instantiateFrom } from './compiled_core.js';

// A failure the core reports, with its message.
export class CoreError extends Error {}

// The core answers a failure with {"error": "..."} rather than throwing.
function parsed(text) {
  const value = JSON.parse(text);
  if (value && typeof value === 'object' && !Array.isArray(value) && typeof value.error === 'string') {
    throw new CoreError(value.error);
  }
  return value;
}

// A text answer is the text itself, unless it is an error object.
function textOrError(text) {
  if (text.startsWith('{"error"')) parsed(text);
  return text;
}

export class Core {
  constructor(z) {
    this.z = z;
  }

  // An instance of the module compiling gives.
  static async load(compiling) {
    return new Core(await createZarvell(instantiateFrom(await compiling)));
  }

  // The bytes of one record as the search hands them over.
  get recordBytes() { return this.z.recordBytes; }

  describe() { return parsed(this.z.describe()); }
  builtinList() { return this.z.builtinList(); }
  defaultState() { return parsed(this.z.defaultState()); }
  readSettings(iniText) { return parsed(this.z.readSettings(iniText)); }
  writeSettings(state, listText, previousIni) {
    return textOrError(this.z.writeSettings(JSON.stringify(state), listText, previousIni));
  }

  // The status line's sentences while a search runs and after a cancel.
  runningStatus(found, seconds) { return this.z.runningStatus(found, seconds); }
  cancelledStatus(found, seconds) { return this.z.cancelledStatus(found, seconds); }

  // An inventory CSV as a list: { header, columns, list, summary, skipped }; options name
  // the columns ({ value, tol, group, qty }, null to find them) and minQty.
  importStock(csvText, options) { return parsed(this.z.importStock(csvText, JSON.stringify(options))); }
  // The board a settings file keeps, { values, maxNew }, and the file with another written in.
  boardFromSettings(iniText) { return JSON.parse(this.z.boardFromSettings(iniText)); }
  settingsWithBoard(iniText, { values, maxNew }) { return this.z.settingsWithBoard(iniText, values, maxNew ?? -1); }
  // "3 values on the board.", or a CoreError naming the value that does not read.
  boardCheck(values) { return parsed(this.z.boardCheck(values)).sentence; }
  seriesBlock(series, from, to, tol) { return parsed(this.z.seriesBlock(series, from, to, tol)).text; }
  stateFromLink(calculator, query) { return parsed(this.z.stateFromLink(calculator, query)).state; }
  linkFromState(calculator, state) { return textOrError(this.z.linkFromState(calculator, JSON.stringify(state))); }

  newResultTable(calculator, columnsKind, rangeNames) {
    return new this.z.ResultTable(calculator, columnsKind, JSON.stringify(rangeNames));
  }
}
