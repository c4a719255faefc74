// Inside the module, before it loads its WebAssembly: under node the file beside the
// module is read directly, where the browser fetches it (node's fetch cannot read files).
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string' &&
    !Module['wasmBinary']) {
  Module['wasmBinary'] = require('node:fs').readFileSync(new URL('zarvell_web.wasm', _scriptDir));
}
