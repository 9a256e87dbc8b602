// SPDX-License-Identifier: MIT
#include "canvas.h"

#include "system_refusal.h"
#include "utf16.h"

#include <algorithm>
#include <cmath>
#include <vector>

Canvas::Canvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      scale_(scale),
      deviceWidth_(static_cast<int>(std::ceil(width * scale))),
      deviceHeight_(static_cast<int>(std::ceil(height * scale)))
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = deviceWidth_;
    info.bmiHeader.biHeight = -deviceHeight_;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = Bitmap(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), "CreateDIBSection");
    if (!bits)
        throw SystemRefusal("CreateDIBSection");
    pixels_ = static_cast<std::uint32_t*>(bits);
    selected_.emplace(dc_.get(), bitmap_.get());
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, L"MS Sans Serif");
}

// The bitmap is put back out of the DC before either goes.
Canvas::~Canvas()
{
    selected_.reset();
}

int Canvas::Device(int logical) const
{
    return static_cast<int>(std::lround(logical * scale_));
}

void Canvas::Materialize()
{
    if (!blank_)
        return;
    std::fill(pixels_, pixels_ + deviceWidth_ * deviceHeight_, 0x00ffffffu);
    blank_ = false;
}

COLORREF Canvas::Pixel(int x, int y) const
{
    if (blank_)
        return RGB(255, 255, 255);
    const std::uint32_t bgr = pixels_[y * deviceWidth_ + x];
    return RGB((bgr >> 16) & 0xff, (bgr >> 8) & 0xff, bgr & 0xff);
}

void Canvas::Atomically(const std::function<void()>& draw)
{
    const bool wasBlank = blank_;
    std::vector<std::uint32_t> before;
    if (!wasBlank)
        before.assign(pixels_, pixels_ + deviceWidth_ * deviceHeight_);
    try {
        draw();
    } catch (...) {
        if (!wasBlank)
            std::copy(before.begin(), before.end(), pixels_);
        blank_ = wasBlank;
        Changed({0, 0, width_, height_});
        throw;
    }
}

void Canvas::Changed(RECT area)
{
    if (onChanged)
        onChanged(area);
}

void Canvas::MoveTo(int x, int y)
{
    penPosition_ = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    Materialize();
    // A geometric pen of whole device pixels, round at its ends and joins.
    const int width = std::max(1, Device(penWidth));
    const LOGBRUSH brush{BS_SOLID, penColor, 0};
    const Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width, &brush, 0, nullptr), "ExtCreatePen");
    {
        const Selection selected(dc(), pen.get());
        MoveToEx(dc(), Device(penPosition_.x), Device(penPosition_.y), nullptr);
        ::LineTo(dc(), Device(x), Device(y));
    }
    const int reach = penWidth / 2 + 1;
    Changed({std::min(penPosition_.x, x) - reach, std::min(penPosition_.y, y) - reach, std::max(penPosition_.x, x) + reach + 1,
        std::max(penPosition_.y, y) + reach + 1});
    penPosition_ = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const RECT area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // White on a blank canvas, as the Clear command paints it, leaves it blank.
    if (blank_ && penColor == RGB(255, 255, 255) && (!brushSolid || brushColor == RGB(255, 255, 255))) {
        Changed(area);
        return;
    }
    Materialize();
    // Mitred: CreatePen's wide pens join round, which left the corner pixels of a Clear
    // after a 3-pixel outline had reached them.
    const LOGBRUSH ink{BS_SOLID, penColor, 0};
    const Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_INSIDEFRAME | PS_ENDCAP_SQUARE | PS_JOIN_MITER, std::max(1, Device(penWidth)), &ink, 0, nullptr), "ExtCreatePen");
    // A stock brush is the system's: selected, never deleted.
    const Brush solid = brushSolid ? Brush(CreateSolidBrush(brushColor), "CreateSolidBrush") : Brush();
    {
        const Selection selectedPen(dc(), pen.get());
        const Selection selectedBrush(dc(), brushSolid ? static_cast<HGDIOBJ>(solid.get()) : GetStockObject(NULL_BRUSH));
        ::Rectangle(dc(), Device(x1), Device(y1), Device(x2), Device(y2));
    }
    Changed(area);
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    Materialize();
    LOGFONTW scaled = font;
    scaled.lfHeight = Device(font.lfHeight);
    const Font handle(CreateFontIndirectW(&scaled), "CreateFontIndirectW");
    SIZE size{};
    {
        const Selection selected(dc(), handle.get());
        SetTextColor(dc(), fontColor);
        SetBkColor(dc(), brushColor);
        SetBkMode(dc(), brushSolid ? OPAQUE : TRANSPARENT);
        SetTextAlign(dc(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
        const std::wstring wide = Utf16(text);
        ::TextOutW(dc(), Device(x), Device(y), wide.c_str(), static_cast<int>(wide.size()));
        GetTextExtentPoint32W(dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
    }
    Changed({x, y, x + static_cast<int>(std::ceil(size.cx / scale_)) + 1, y + static_cast<int>(std::ceil(size.cy / scale_)) + 1});
}
