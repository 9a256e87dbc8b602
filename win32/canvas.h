// SPDX-License-Identifier: MIT
// A bitmap and the drawing settings that outlive each command: pen, brush, font and pen
// position. The bitmap is a DIB section that keeps its pixels for the whole run, at the
// device scale of the screen the window opened on; each operation selects the settings
// into the memory DC, draws, and reports the logical area it changed. GDI draws aliased:
// every pixel of a line is the pen's or what was there. A canvas starts white and
// blank: the bitmap's memory is taken only when something other than white is first
// drawn; until then dc() holds no picture, and the canvas is shown as white.
//
// Coordinates, sizes and the pen width are logical pixels (96 per inch).
#pragma once

#include "gdi_owner.h"

#include "surface_canvas.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Canvas : public SurfaceCanvas {
public:
    // width x height logical pixels, each scale device pixels across. Throws
    // SystemRefusal where the system makes no bitmap.
    Canvas(int width, int height, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    COLORREF penColor = RGB(0, 0, 0);
    int penWidth = 1;
    COLORREF brushColor = RGB(255, 255, 255);
    bool brushSolid = true;
    // "MS Sans Serif", 8 points at 96 dpi, which Windows maps to its substitute.
    LOGFONTW font{};
    COLORREF fontColor = RGB(0, 0, 0);  // the window text colour

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenColor(TColor colour) override { penColor = FromRgb(colour); }
    void SetPenWidth(int width) override { penWidth = width; }
    void SetBrushColor(TColor colour) override { brushColor = FromRgb(colour); }
    void SetBrushStyle(TBrushStyle style) override { brushSolid = style == TBrushStyle::bsSolid; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

    double scale() const { return scale_; }
    HDC dc() const { return dc_.get(); }
    bool blank() const { return blank_; }
    // Runs draw; where it throws, the canvas is put back as it was before, and the
    // exception goes on.
    void Atomically(const std::function<void()>& draw);
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    // The colour of a device pixel, as RGB().
    COLORREF Pixel(int x, int y) const;

    // Told the logical rectangle each operation may have changed.
    std::function<void(const RECT&)> onChanged;

private:
    static COLORREF FromRgb(TColor colour) { return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF); }
    int Device(int logical) const;
    void Changed(RECT area);
    // The bitmap made white where it was still blank, before anything is drawn on it.
    void Materialize();

    int width_;
    int height_;
    double scale_;
    int deviceWidth_;
    int deviceHeight_;
    MemoryDc dc_;
    Bitmap bitmap_;
    std::uint32_t* pixels_ = nullptr;
    std::optional<Selection> selected_;
    bool blank_ = true;
    struct {
        int x = 0;
        int y = 0;
    } penPosition_;
};
