// What the module's tests share: the module built by the web preset, zarvell-cli of the
// native build to compare with, lists and settings files in a temporary folder, and a
// search run to its end.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

// ctest names both; by hand the default build folders serve.
export const modulePath = process.env.ZARVELL_WEB_MODULE ?? path.join(root, 'build-web/src/web/zarvell_web.mjs');
export const cliPath = process.env.ZARVELL_CLI ?? path.join(root, 'build/src/cli/zarvell-cli');

const createZarvell = (await import(pathToFileURL(modulePath).href)).default;
export const Z = await createZarvell();

export const fixturePath = (name) => path.join(here, 'fixtures', name);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvell-web-test-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));
let written = 0;

// A file of its own in the temporary folder holding the text.
export function writeScratch(name, text) {
  const file = path.join(scratch, `${++written}-${name}`);
  fs.writeFileSync(file, text);
  return file;
}

// zarvell-cli run in a locale without a thousands separator, as the page writes numbers.
export function runCli(args) {
  const run = spawnSync(cliPath, args, {
    encoding: 'utf8',
    maxBuffer: 1 << 30,
    env: { ...process.env, LC_ALL: 'C' },
  });
  if (run.error) throw run.error;
  return { stdout: run.stdout, stderr: run.stderr, status: run.status };
}

// The state of a fresh start with a link's inputs read over it.
export function stateOf(calculator, query) {
  const link = JSON.parse(Z.stateFromLink(calculator, query));
  if (link.error) throw new Error(link.error);
  return { ...JSON.parse(Z.defaultState()), ...link.state };
}

// A whole search: its text, the snapshots and records handed on, and its done message;
// with a board, { values, maxNew }, its results counted against it.
export function search(calculator, state, list, board = null) {
  const result = { text: '', batches: 0, progress: [], snapshots: [], records: null, done: null, order: [] };
  const run = new Z.Search();
  if (board) run.countAgainst(board.values, board.maxNew ?? -1);
  run.run(calculator, JSON.stringify(state), list, {
    lines(text) {
      result.text += text;
      result.batches += 1;
      result.order.push('lines');
    },
    progress(found, fraction) {
      result.progress.push({ found, fraction });
    },
    snapshot(bytes) {
      result.snapshots.push(bytes);
    },
    records(bytes) {
      result.records = bytes;
      result.order.push('records');
    },
    done(json) {
      result.done = JSON.parse(json);
      result.order.push('done');
    },
  });
  return result;
}

// A results table over a search's records, with its column set and the list's ranges.
export function tableOf(calculator, found) {
  const table = new Z.ResultTable(calculator, found.done.columns, JSON.stringify(found.done.rangeNames));
  const loaded = JSON.parse(table.load(found.records));
  if (loaded.error) throw new Error(loaded.error);
  return table;
}

// The built-in list with every range switched on.
export const allRangesList = Z.builtinList().replace(/^;begin/gm, 'begin');
