// The core's compiled WebAssembly, which the page's instance and every search worker share:
// each instance starts from the compiled module instead of compiling the file again.
const WasmFile = new URL('../zarvell_web.wasm', import.meta.url);

export function compileCore() {
  return WebAssembly.compileStreaming(fetch(WasmFile));
}

// The module's settings that make an instance start from the compiled module.
export function instantiateFrom(wasmModule) {
  return {
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance, wasmModule));
      return {};
    },
  };
}
