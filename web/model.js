// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// Loads the triangle model, compiled to WebAssembly, and offers its functions. A page
// has one model, as the program has one triangle: every call gets the same instance.
// A failed measurement is thrown as an Error with the model's message, as the desktop
// program meets it as an exception. Numbers are written with the user's decimal
// separator, asked of its source only when it is settled or the first number is
// written: the browser's number formats take some 20 ms to start, which the form's
// start need not wait for.
import LoadTriangleModel from './triangle_model.js';

function Result(outcome) {
    if (outcome.error)
        throw new Error(outcome.error);
    return outcome.text;
}

let loading = null;

// compiled: where given, a promise of the compiled model (a WebAssembly.Module), whose
// download and compilation the page started early; otherwise the loader fetches it.
export function LoadModel(compiled = undefined) {
    loading ??= Load(compiled);
    return loading;
}

// The instance of an already compiled module, as the glue would have made it.
async function Instantiate(compiled) {
    const module = await compiled;
    let failed;
    const instantiated = new Promise((resolve, reject) => { failed = reject; });
    const wasm = LoadTriangleModel({
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), failed);
            return {};
        },
    });
    return Promise.race([wasm, instantiated]);
}

async function Load(compiled) {
    const wasm = await (compiled ? Instantiate(compiled) : LoadTriangleModel());
    // The separator's source, asked once, before the first number is written.
    let Separator = () => '.';
    let separatorSet = false;
    const Written = (Write) => (...args) => {
        if (!separatorSet) {
            separatorSet = true;
            wasm.SetDecimalSeparator(Separator());
        }
        return Write(...args);
    };
    return {
        SetVertex: (button, x, y) => wasm.SetVertex(button, x, y),
        ComputePerimeter: Written(() => Result(wasm.ComputePerimeter())),
        ComputeArea: Written(() => Result(wasm.ComputeArea())),
        VertexLabel: Written((vertex) => wasm.VertexLabel(vertex)),
        // The surface's two commands, on the page's canvas.
        DrawTriangle: Written((canvas) => wasm.DrawTriangle(canvas)),
        ClearSurface: (canvas) => wasm.ClearSurface(canvas),
        // Source: a function giving the separator, called once, when it is first
        // needed or settled.
        SetDecimalSeparatorSource: (Source) => {
            Separator = Source;
            separatorSet = false;
        },
        SettleDecimalSeparator: Written(() => {}),
        TriangleState: () => wasm.TriangleState(),
        ErrorBoxCaption: () => wasm.ErrorBoxCaption(),
        ErrorBoxText: (message) => wasm.ErrorBoxText(message),
        // What the error box says of something thrown that is not an error.
        UnknownException: () => wasm.UnknownExceptionText(),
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
