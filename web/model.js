// SPDX-License-Identifier: MIT
// Loads the triangle model, compiled to WebAssembly, and offers its functions. A page
// has one model, as the program has one triangle: every call gets the same instance.
// A failed measurement is thrown as an Error with the model's message, as the desktop
// program meets it as an exception.
import LoadTriangleModel from './triangle_model.js';

function Result(outcome) {
    if (outcome.error)
        throw new Error(outcome.error);
    return outcome.text;
}

let loading = null;

// wasmBinary: where given, a promise of the compiled model's bytes, fetched early by
// the page; otherwise the loader fetches them itself.
export function LoadModel(wasmBinary = undefined) {
    loading ??= Load(wasmBinary);
    return loading;
}

async function Load(wasmBinary) {
    const wasm = await LoadTriangleModel(wasmBinary ? { wasmBinary: await wasmBinary } : {});
    return {
        SetVertex: (button, x, y) => wasm.SetVertex(button, x, y),
        ComputePerimeter: () => Result(wasm.ComputePerimeter()),
        ComputeArea: () => Result(wasm.ComputeArea()),
        VertexLabel: (vertex) => wasm.VertexLabel(vertex),
        SetDecimalSeparator: (separator) => wasm.SetDecimalSeparator(separator),
        TriangleState: () => wasm.TriangleState(),
        ErrorBoxCaption: () => wasm.ErrorBoxCaption(),
        ErrorBoxText: (message) => wasm.ErrorBoxText(message),
        // The rule by which every input sets vertices, and what it takes.
        VertexInput: wasm.VertexInput,
        VertexKey: wasm.VertexKey,
        TakesKey: (modifiers) => wasm.TakesKey(modifiers),
        kSurfaceSize: wasm.kSurfaceSize,
        kShift: wasm.kShift,
        kControl: wasm.kControl,
        kAlt: wasm.kAlt,
        kMeta: wasm.kMeta,
    };
}
