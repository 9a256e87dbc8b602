// SPDX-License-Identifier: MIT
#include "drawing_commands.h"

#include "surface_canvas.h"
#include "triangle.h"

// Paints the global TriangleState, or a blank surface, through whichever canvas a front end passes
// in.
void DrawTriangle(SurfaceCanvas& canvas)
{
    const TTriangleState& t = TriangleState;
    canvas.SetPenWidth(3);
    canvas.MoveTo(t.X1, t.Y1);
    canvas.LineTo(t.X2, t.Y2);
    canvas.LineTo(t.X3, t.Y3);
    canvas.LineTo(t.X1, t.Y1);
    canvas.TextOut(t.X1, t.Y1, VertexLabel(1));
    canvas.TextOut(t.X2, t.Y2, VertexLabel(2));
    canvas.TextOut(t.X3, t.Y3, VertexLabel(3));
}

void ClearSurface(SurfaceCanvas& canvas)
{
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    // DrawTriangle sets no pen colour, so a pen left white would make its next outline invisible
    // on the white surface.
    canvas.SetPenColor(clBlack);
}
