// Placed before the module's own code. Emscripten 3.1.6 writes an ES module whose node
// branch still uses CommonJS's require and __dirname; under node they are made here from
// the module's own URL. In a browser and a Web Worker nothing is loaded.
const zarvellNodeModule =
  typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string'
    ? await import('node:module')
    : null;
const require = zarvellNodeModule ? zarvellNodeModule.createRequire(import.meta.url) : undefined;
const __dirname = zarvellNodeModule ? require('node:path').dirname(require('node:url').fileURLToPath(import.meta.url)) : '';
