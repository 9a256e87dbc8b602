// SPDX-License-Identifier: MIT
// The main form: the window and its controls at their designed places, sizes, captions,
// colours and fonts, scaled to the screen's density, and one handler per event, which
// calls the triangle model and the drawing commands and writes the result boxes. The
// triangle itself is the model's module-level state. Every handler runs inside the
// default error handler, so nothing unwinds into the message loop.
#pragma once

#include "designed_fonts.h"
#include "gdi_owner.h"

#include <windows.h>

#include <string>
#include <vector>

class Surface;

class TForm1 {
public:
    static constexpr const wchar_t* kClassName = L"TForm1";
    // Menu item ids, by the items' names: none from IDOK to IDCONTINUE (1 to 11), which
    // the dialog manager sends for Enter and Escape.
    enum : int { N2 = 202, N3 = 203, N4 = 204, N5 = 205 };
    // Control ids, by the controls' names.
    enum : int { Image1 = 101, Edit1 = 102, Edit2 = 103, Label1 = 104, Label2 = 105, Label3 = 106 };

    // The form's window classes; false, the user told why, where the system refuses one.
    static bool Register(HINSTANCE instance);
    // The form, shown, at its designed position where it fits; null, the user told the
    // system's reason, where the system refuses a window or the surface's bitmap.
    static TForm1* Create(HINSTANCE instance, int show);

    HWND window() const { return window_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }
    Surface& surface() { return *surface_; }

    void ImageMouseDown(int button, int x, int y);
    void N2Click();
    void N5Click();
    void N4Click();
    void N3Click();
    void FormActivate();

    // Places, sizes and fonts every control for dpi, and gives the frame its designed
    // place and the size around the designed client area at that density, both from
    // one computation of the frame.
    void LayOut(UINT dpi);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    explicit TForm1(HWND window);

    void OnCreate(UINT dpi);
    void PlaceControls(UINT dpi);
    void OnCommand(int id);
    void OnActivate(WPARAM wParam);
    LRESULT OnColourStatic(HDC dc, HWND control);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void SetText(int id, const std::string& utf8);

    HWND window_;
    Surface* surface_ = nullptr;
    DesignedFonts fonts_;
    HBRUSH face_ = nullptr;
    HWND focus_ = nullptr;
    UINT dpi_ = 96;
    bool activated_ = false;
};
