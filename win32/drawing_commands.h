// SPDX-License-Identifier: MIT
// The two commands that paint on the surface. Draw adds the triangle and its vertex
// labels on top of what is there; Clear wipes the surface white. Each changes only the
// canvas settings it sets, so from the first Draw on the pen stays 3 pixels wide.
#pragma once

class Canvas;

void DrawTriangle(Canvas& canvas);
void ClearSurface(Canvas& canvas);
