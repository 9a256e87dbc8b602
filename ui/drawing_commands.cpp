// SPDX-License-Identifier: MIT
#include "drawing_commands.h"

#include "canvas.h"
#include "surface.h"

#include "triangle.h"

#include <QString>

// Both commands paint on the canvas they are given. The vertices come from the shared
// TriangleState, which must be up to date before DrawTriangle is called.
void DrawTriangle(Canvas& canvas)
{
    const TTriangleState& t = TriangleState;
    canvas.penWidth = 3;
    canvas.MoveTo(t.X1, t.Y1);
    canvas.LineTo(t.X2, t.Y2);
    canvas.LineTo(t.X3, t.Y3);
    canvas.LineTo(t.X1, t.Y1);
    canvas.TextOut(t.X1, t.Y1, QString::fromStdString(VertexLabel(1)));
    canvas.TextOut(t.X2, t.Y2, QString::fromStdString(VertexLabel(2)));
    canvas.TextOut(t.X3, t.Y3, QString::fromStdString(VertexLabel(3)));
}

void ClearSurface(Canvas& canvas)
{
    // The pen is white too, so that no outline stays; the brush is left solid white.
    canvas.penColor = Qt::white;
    canvas.brushColor = Qt::white;
    canvas.brushStyle = Qt::SolidPattern;
    canvas.Rectangle(0, 0, Surface::kSize, Surface::kSize);
    canvas.penColor = Qt::black;
}
