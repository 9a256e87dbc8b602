// SPDX-License-Identifier: MIT
// What the surface's two commands draw with: a canvas whose pen, brush and font
// settings and pen position outlive each command, as each front end makes one (over
// its toolkit's painter, GDI, or the page's own rasteriser). Coordinates and the pen
// width are logical pixels; colours are 0xRRGGBB; texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

enum class TBrushStyle { bsSolid, bsClear };

class SurfaceCanvas {
public:
    virtual ~SurfaceCanvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetPenColor(TColor colour) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetBrushColor(TColor colour) = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A straight line from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // Outline with the pen and inside with the brush, right and bottom edges excluded.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Text in the canvas's font, its top-left corner at (x, y), over an opaque box in
    // the brush colour when the brush is solid.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};
