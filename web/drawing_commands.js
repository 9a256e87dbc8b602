// SPDX-License-Identifier: MIT
// The two commands that paint on the surface. Draw adds the triangle and its vertex
// labels on top of what is there; Clear wipes the surface white. Each changes only the
// canvas settings it sets, so from the first Draw on the pen stays 3 pixels wide.
import { bsSolid, clBlack, clWhite } from './canvas.js';

export function DrawTriangle(canvas, model) {
    const t = model.TriangleState();
    canvas.penWidth = 3;
    canvas.MoveTo(t.X1, t.Y1);
    canvas.LineTo(t.X2, t.Y2);
    canvas.LineTo(t.X3, t.Y3);
    canvas.LineTo(t.X1, t.Y1);
    canvas.TextOut(t.X1, t.Y1, model.VertexLabel(1));
    canvas.TextOut(t.X2, t.Y2, model.VertexLabel(2));
    canvas.TextOut(t.X3, t.Y3, model.VertexLabel(3));
}

export function ClearSurface(canvas) {
    canvas.penColor = clWhite;
    canvas.brushColor = clWhite;
    canvas.brushStyle = bsSolid;
    // The whole surface, which is the canvas's size.
    canvas.Rectangle(0, 0, canvas.width, canvas.height);
    canvas.penColor = clBlack;
}
