// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// Put at the head of the model's loader by the linker. The comment above asks the
// engines that know it to compile every function of the file as it streams in, off
// the page's thread: nearly all of them run in the model's start, which would
// otherwise compile each one on the page's thread at its first call.
