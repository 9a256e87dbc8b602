// SPDX-License-Identifier: MIT
// The keyboard's cursor on the surface, drawn alike by every front end over the bitmap,
// never into it, while the surface has focus: a cross-hair of one-pixel lines through
// the cursor's pixel, kArm pixels each way, in a blue that shows on white and on black
// alike (4.6:1 against both) and that the drawing never uses.
#pragma once

namespace SurfaceCursor {

constexpr int kRed = 0x1a;
constexpr int kGreen = 0x73;
constexpr int kBlue = 0xe8;
constexpr int kArm = 8;

}  // namespace SurfaceCursor
