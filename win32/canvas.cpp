// SPDX-License-Identifier: MIT
#include "canvas.h"

#include "utf16.h"

#include <algorithm>
#include <cmath>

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
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<std::uint32_t*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    // The bitmap starts white.
    std::fill(pixels_, pixels_ + deviceWidth_ * deviceHeight_, 0x00ffffffu);
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, L"MS Sans Serif");
}

Canvas::~Canvas()
{
    SelectObject(dc_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

int Canvas::Device(int logical) const
{
    return static_cast<int>(std::lround(logical * scale_));
}

COLORREF Canvas::Pixel(int x, int y) const
{
    const std::uint32_t bgr = pixels_[y * deviceWidth_ + x];
    return RGB((bgr >> 16) & 0xff, (bgr >> 8) & 0xff, bgr & 0xff);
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
    // A geometric pen of whole device pixels, round at its ends and joins.
    const int width = std::max(1, Device(penWidth));
    const LOGBRUSH brush{BS_SOLID, penColor, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width, &brush, 0, nullptr);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, Device(penPosition_.x), Device(penPosition_.y), nullptr);
    ::LineTo(dc_, Device(x), Device(y));
    SelectObject(dc_, old);
    DeleteObject(pen);
    const int reach = penWidth / 2 + 1;
    Changed({std::min(penPosition_.x, x) - reach, std::min(penPosition_.y, y) - reach, std::max(penPosition_.x, x) + reach + 1,
        std::max(penPosition_.y, y) + reach + 1});
    penPosition_ = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    HPEN pen = CreatePen(PS_INSIDEFRAME, std::max(1, Device(penWidth)), penColor);
    HBRUSH brush = brushSolid ? CreateSolidBrush(brushColor) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    HGDIOBJ oldBrush = SelectObject(dc_, brush);
    ::Rectangle(dc_, Device(x1), Device(y1), Device(x2), Device(y2));
    SelectObject(dc_, oldBrush);
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
    if (brushSolid)
        DeleteObject(brush);
    Changed({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    LOGFONTW scaled = font;
    scaled.lfHeight = Device(font.lfHeight);
    HFONT handle = CreateFontIndirectW(&scaled);
    HGDIOBJ old = SelectObject(dc_, handle);
    SetTextColor(dc_, fontColor);
    SetBkColor(dc_, brushColor);
    SetBkMode(dc_, brushSolid ? OPAQUE : TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const std::wstring wide = Utf16(text);
    ::TextOutW(dc_, Device(x), Device(y), wide.c_str(), static_cast<int>(wide.size()));
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc_, old);
    DeleteObject(handle);
    Changed({x, y, x + static_cast<int>(std::ceil(size.cx / scale_)) + 1, y + static_cast<int>(std::ceil(size.cy / scale_)) + 1});
}
