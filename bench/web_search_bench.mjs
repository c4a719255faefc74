// The WebAssembly search under node against zarvell-cli's on one thread (ZARVELL_THREADS=1),
// best of three each: what the page's Web Worker does (the text, at most 100,000 lines, and
// the best 100,000 records) against zarvell-cli ranking the same search (--best 100000
// --format csv) and streaming its text. The web search's best records, written as CSV by
// its results table, must be zarvell-cli's bytes.
// Usage: node bench/web_search_bench.mjs ZARVELL_WEB_MJS ZARVELL_CLI
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, cliPath] = process.argv.slice(2);
if (!modulePath || !cliPath) {
  console.error('usage: node bench/web_search_bench.mjs ZARVELL_WEB_MJS ZARVELL_CLI');
  process.exit(2);
}
const Z = await (await import(pathToFileURL(path.resolve(modulePath)).href)).default();

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvell-web-bench-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));
const builtin = Z.builtinList();
const allRanges = builtin.replace(/^;begin/gm, 'begin');
const listFiles = { builtin: path.join(work, 'builtin.reslist'), 'all ranges': path.join(work, 'all.reslist') };
fs.writeFileSync(listFiles.builtin, builtin);
fs.writeFileSync(listFiles['all ranges'], allRanges);
const lists = { builtin, 'all ranges': allRanges };

const cases = [
  { name: 'divider 3R S P 0.5 5%', list: 'all ranges', calculator: 'divider', query: 'ratio=0.5&tol=5&arrangement=3RSP' },
  { name: 'divider 3R S P 0.5 5%', list: 'builtin', calculator: 'divider', query: 'arrangement=3RSP' },
  { name: 'psu 3R S P 5.1/4.9 V', list: 'builtin', calculator: 'psu', query: 'arrangement=3RSP' },
  { name: 'value 3R P 1 kohm 1%', list: 'builtin', calculator: 'value', query: 'value=1000&tol=1&arrangement=3RP' },
];

const seconds = (start) => Number(process.hrtime.bigint() - start) / 1e9;

function bestOf(runs, run) {
  let best = Infinity;
  let last;
  for (let i = 0; i < runs; ++i) {
    const start = process.hrtime.bigint();
    last = run();
    best = Math.min(best, seconds(start));
  }
  return { seconds: best, last };
}

// zarvell-cli on one thread; its output as text, or, when discarded, to /dev/null (the
// text of the largest searches is more than a JavaScript string holds).
function runCli(args, { discard = false } = {}) {
  const nowhere = discard ? fs.openSync('/dev/null', 'w') : undefined;
  try {
    const run = spawnSync(cliPath, args, {
      encoding: 'utf8',
      maxBuffer: 1 << 29,
      stdio: ['ignore', discard ? nowhere : 'pipe', 'pipe'],
      env: { ...process.env, LC_ALL: 'C', ZARVELL_THREADS: '1' },
    });
    if (run.status !== 0) throw new Error(`zarvell-cli ${args.join(' ')}: ${run.stderr}`);
    return run.stdout;
  } finally {
    if (discard) fs.closeSync(nowhere);
  }
}

function webSearch(calculator, state, list) {
  let lines = 0;
  let records = null;
  let done = null;
  new Z.Search().run(calculator, JSON.stringify(state), list, {
    lines: (text) => { lines += text.split('\n').length - 1; },
    records: (bytes) => { records = bytes; },
    done: (json) => { done = JSON.parse(json); },
  });
  return { lines, records, done };
}


console.log('case'.padEnd(34) + ['found', 'web s', 'cli 1t s', 'ratio', 'cli text s', 'same CSV'].map((h) => h.padStart(12)).join(' '));
for (const c of cases) {
  const state = { ...JSON.parse(Z.defaultState()), ...JSON.parse(Z.stateFromLink(c.calculator, c.query)).state };
  const args = [c.calculator, ...c.query.split('&').map((part) => `--${part}`), '--list', listFiles[c.list]];
  const web = bestOf(3, () => webSearch(c.calculator, state, lists[c.list]));
  const ranked = bestOf(3, () => runCli([...args, '--best', '100000', '--format', 'csv']));
  const text = bestOf(3, () => runCli(args, { discard: true }));
  const table = new Z.ResultTable(c.calculator, web.last.done.columns, JSON.stringify(web.last.done.rangeNames));
  table.load(web.last.records);
  const same = table.csv() === ranked.last ? 'yes' : 'NO';
  console.log(
    `${c.name}, ${c.list}`.padEnd(34) +
      [web.last.done.found, web.seconds.toFixed(3), ranked.seconds.toFixed(3),
       `${(web.seconds / ranked.seconds).toFixed(2)}x`, text.seconds.toFixed(3), same]
        .map((v) => String(v).padStart(12)).join(' '),
  );
}
