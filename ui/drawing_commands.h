// SPDX-License-Identifier: MIT
// The two commands of the drawing surface. They change only the canvas settings they
// set, so settings carry from one command to the next: after the first DrawTriangle
// the pen stays 3 pixels wide, also while ClearSurface paints.
#pragma once

class Canvas;

// The closed outline through the three vertices in the current pen colour, then the
// "x,y" label of each vertex at its top-left corner. Does not clear first.
void DrawTriangle(Canvas& canvas);

// Wipes the whole surface white and leaves the pen black.
void ClearSurface(Canvas& canvas);
