// SPDX-License-Identifier: MIT
#include "drawing_commands.h"

#include "canvas.h"

#include "triangle.h"

void DrawTriangle(Canvas& canvas)
{
    const TTriangleState& t = TriangleState;
    canvas.penWidth = 3;
    canvas.MoveTo(t.X1, t.Y1);
    canvas.LineTo(t.X2, t.Y2);
    canvas.LineTo(t.X3, t.Y3);
    canvas.LineTo(t.X1, t.Y1);
    canvas.TextOut(t.X1, t.Y1, VertexLabel(1));
    canvas.TextOut(t.X2, t.Y2, VertexLabel(2));
    canvas.TextOut(t.X3, t.Y3, VertexLabel(3));
}

void ClearSurface(Canvas& canvas)
{
    canvas.penColor = RGB(255, 255, 255);
    canvas.brushColor = RGB(255, 255, 255);
    canvas.brushSolid = true;
    canvas.Rectangle(0, 0, canvas.width(), canvas.height());
    canvas.penColor = RGB(0, 0, 0);
}
