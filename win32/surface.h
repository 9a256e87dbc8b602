// SPDX-License-Identifier: MIT
// The drawing surface: a child window of the surface's 369 x 369 logical pixels that
// shows the canvas bitmap and reports every input that sets a vertex (mouse buttons,
// touch and pen contacts, keys at its cursor, by the model's VertexInput) as the
// vertex's button code with a whole surface-pixel position. The mouse messages that
// Windows makes up from a touch or a pen are not presses: the contact has set its
// vertex already. While it has focus it shows its cursor, a cross-hair through one
// pixel, over the bitmap, never in it. Its accessible object tells screen readers of
// the cursor and of each vertex set.
#pragma once

#include "canvas.h"

#include "vertex_input.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

class SurfaceAccessibility;

class Surface {
public:
    static constexpr const wchar_t* kClassName = L"TImage";
    static constexpr int kSize = VertexInput::kSize;

    // Throws SystemRefusal where the system refuses the class.
    static void Register(HINSTANCE instance);
    // A new surface, child control id of parent, its top-left corner at logical (x, y),
    // for a screen of dpi dots per inch; the bitmap keeps that scale for the whole run.
    // Throws SystemRefusal where the system makes no window or no bitmap.
    static Surface* Create(HWND parent, int id, int x, int y, UINT dpi);

    HWND window() const { return window_; }
    Canvas& canvas() { return canvas_; }
    VertexInput::Point cursor() const { return input_.cursor(); }

    // The window moved to a screen of another density: placed and sized anew, the
    // bitmap shown at the new scale without being drawn again.
    void Place(int x, int y, UINT dpi);

    // A menu of the form has just closed. A press made while it was open, which closed
    // it and which Windows then hands on to the window under the pointer, sets nothing;
    // and the next mouse message, which Windows sends where the pointer rests, is no
    // move of the user's hand, even at a place new to the surface.
    void MenuClosed();

    // (button, x, y): button is mbLeft, mbRight or mbMiddle.
    std::function<void(int, int, int)> onMouseDown;

    // What the window procedure does with a message; public for the tests.
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    Surface(HWND window, UINT dpi);
    ~Surface();
    template <class Owner>
    friend LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);

    void OnPaint();
    void OnButtonDown(int button, LPARAM lParam);
    bool OnPointerDown(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(LPARAM lParam);
    // Whether the pointer is somewhere else than at its last mouse message: Windows also
    // sends WM_MOUSEMOVE when nothing moved (a menu closing, a window shown or hidden).
    bool PointerMoved(LPARAM lParam);
    bool OnKeyDown(WPARAM key);
    void Report(const std::optional<VertexInput::Set>& set);
    void MoveCursor(VertexInput::Point from);
    void InvalidateLogical(RECT area);
    double scale() const { return dpi_ / 96.0; }

    HWND window_;
    UINT dpi_;
    Canvas canvas_;
    VertexInput input_;
    std::optional<POINT> pointer_;
    bool pointerUnknown_ = false;  // after a menu: the next mouse message only tells where it is
    std::optional<DWORD> menuClosedAt_;  // GetTickCount() as the last menu closed
    std::unique_ptr<SurfaceAccessibility> accessible_;
};
