// SPDX-License-Identifier: MIT
// The surface's two commands, for every front end. They change only the canvas
// settings they set, so settings carry from one command to the next: after the first
// DrawTriangle the pen stays 3 pixels wide, also while ClearSurface paints.
#pragma once

class SurfaceCanvas;

// The closed outline through the three vertices of the triangle in the current pen
// colour, then the "x,y" label of each vertex at its top-left corner. Does not clear
// first.
void DrawTriangle(SurfaceCanvas& canvas);

// Wipes the whole canvas white and leaves the pen black.
void ClearSurface(SurfaceCanvas& canvas);
