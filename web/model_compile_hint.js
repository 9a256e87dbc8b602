// SPDX-License-Identifier: MIT AND (MIT OR NCSA)
//# allFunctionsCalledOnLoad
// Put at the head of the model's loader, model.js, by the linker. These lines are
// this program's (MIT); all that follows them in model.js is Emscripten's runtime and
// bindings, written by its linker (MIT OR NCSA, Copyright the Emscripten Authors;
// THIRD-PARTY-NOTICES.txt beside the page). The comment above asks the engines that
// know it to compile every function of the file as it streams in, off the page's
// thread: nearly all of them run in the model's start, which would otherwise compile
// each one on the page's thread at its first call.
