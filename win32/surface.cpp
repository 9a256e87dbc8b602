// SPDX-License-Identifier: MIT
#include "surface.h"

#include "pointer_type.h"
#include "surface_accessible.h"
#include "system_refusal.h"
#include "utf16.h"
#include "window_procedure.h"

#include "surface_cursor.h"
#include "triangle.h"

#include <windowsx.h>

#include <cmath>
#include <utility>

namespace {

constexpr COLORREF kCursorColour = RGB(SurfaceCursor::kRed, SurfaceCursor::kGreen, SurfaceCursor::kBlue);
constexpr int kCrosshairArm = SurfaceCursor::kArm;

// The mark Windows puts on a mouse message it made up from a touch or a pen.
bool MadeUpFromContact()
{
    return (static_cast<ULONG_PTR>(GetMessageExtraInfo()) & 0xFFFFFF00) == 0xFF515700;
}

}  // namespace

void Surface::Register(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedure<Surface>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass))
        throw SystemRefusal("RegisterClassExW");
}

Surface* Surface::Create(HWND parent, int id, int x, int y, UINT dpi)
{
    const int size = MulDiv(kSize, static_cast<int>(dpi), 96);
    HWND window = CreateWindowExW(0, kClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, MulDiv(x, static_cast<int>(dpi), 96),
            MulDiv(y, static_cast<int>(dpi), 96), size, size, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (!window)
        throw SystemRefusal("CreateWindowExW");
    Surface* surface = nullptr;
    try {
        surface = new Surface(window, dpi);
    } catch (...) {
        DestroyWindow(window);
        throw;
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(surface));
    return surface;
}

Surface::Surface(HWND window, UINT dpi)
    : window_(window),
      dpi_(dpi),
      canvas_(kSize, kSize, dpi / 96.0)
{
    canvas_.onChanged = [this](const RECT& area) { InvalidateLogical(area); };
    accessible_ = std::make_unique<SurfaceAccessibility>(window, [this] { return Utf16(VertexInput::PointText(input_.cursor())); });
}

Surface::~Surface() = default;

void Surface::Place(int x, int y, UINT dpi)
{
    dpi_ = dpi;
    const int size = MulDiv(kSize, static_cast<int>(dpi), 96);
    SetWindowPos(window_, nullptr, MulDiv(x, static_cast<int>(dpi), 96), MulDiv(y, static_cast<int>(dpi), 96), size, size,
        SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void Surface::InvalidateLogical(RECT area)
{
    const double s = scale();
    const RECT device{static_cast<LONG>(std::floor(area.left * s)), static_cast<LONG>(std::floor(area.top * s)),
        static_cast<LONG>(std::ceil(area.right * s)), static_cast<LONG>(std::ceil(area.bottom * s))};
    InvalidateRect(window_, &device, FALSE);
}

LRESULT Surface::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(mbLeft, lParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnButtonDown(mbRight, lParam);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        OnButtonDown(mbMiddle, lParam);
        return 0;
    // A right press sets vertex 2; it opens no context menu.
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return 0;
    case WM_POINTERDOWN:
        if (OnPointerDown(wParam, lParam))
            return 0;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(wParam))
            return 0;
        break;
    case WM_GETDLGCODE: {
        // The arrows, Enter and the vertex keys are the surface's; Tab moves on.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        LRESULT wants = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            wants |= DLGC_WANTMESSAGE;
        return wants;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = accessible_->Answer(wParam, lParam))
            return answer;
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Surface::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    if (canvas_.blank()) {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    } else if (std::abs(canvas_.scale() - scale()) < 1e-9) {
        BitBlt(dc, 0, 0, canvas_.deviceWidth(), canvas_.deviceHeight(), canvas_.dc(), 0, 0, SRCCOPY);
    } else {
        // Another density than the bitmap's: shown by whole device pixels, never redrawn.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, canvas_.dc(), 0, 0, canvas_.deviceWidth(), canvas_.deviceHeight(), SRCCOPY);
    }
    if (GetFocus() == window_) {
        // Over the bitmap, never into it: the drawing's pixels stay what the commands made.
        // A paint shows no box: without its brush the cursor is left out of this one.
        const double s = scale();
        const auto Device = [s](double logical) { return static_cast<LONG>(std::lround(logical * s)); };
        const VertexInput::Point at = input_.cursor();
        try {
            const Brush brush(CreateSolidBrush(kCursorColour), "CreateSolidBrush");
            const RECT across{Device(at.x - kCrosshairArm), Device(at.y), Device(at.x + kCrosshairArm + 1), Device(at.y + 1)};
            const RECT down{Device(at.x), Device(at.y - kCrosshairArm), Device(at.x + 1), Device(at.y + kCrosshairArm + 1)};
            FillRect(dc, &across, brush.get());
            FillRect(dc, &down, brush.get());
        } catch (const SystemRefusal&) {
        }
        DrawFocusRect(dc, &client);
    }
    EndPaint(window_, &paint);
}

bool Surface::PointerMoved(LPARAM lParam)
{
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const bool moved = !pointer_ || pointer_->x != at.x || pointer_->y != at.y;
    pointer_ = at;
    return moved;
}

void Surface::MenuClosed()
{
    pointerUnknown_ = true;
    menuClosedAt_ = GetTickCount();
}

void Surface::OnButtonDown(int button, LPARAM lParam)
{
    PointerMoved(lParam);
    pointerUnknown_ = false;
    if (MadeUpFromContact())
        return;
    // Message times wrap as GetTickCount() does: compared by their difference.
    if (menuClosedAt_ && static_cast<LONG>(static_cast<DWORD>(GetMessageTime()) - *menuClosedAt_) <= 0)
        return;
    menuClosedAt_.reset();
    const double s = scale();
    Report(input_.MousePress(button, GET_X_LPARAM(lParam) / s, GET_Y_LPARAM(lParam) / s));
}

bool Surface::OnPointerDown(WPARAM wParam, LPARAM lParam)
{
    POINTER_INPUT_TYPE type = PT_POINTER;
    if (!PointerTypeOf(GET_POINTERID_WPARAM(wParam), &type) || (type != PT_TOUCH && type != PT_PEN))
        return false;  // a mouse or a touchpad: its own mouse messages follow
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window_, &at);
    const double s = scale();
    Report(input_.Contact(at.x / s, at.y / s));
    return true;
}

void Surface::OnMouseMove(LPARAM lParam)
{
    // While focused, pointing moves the keyboard's cursor, so that a trackpad without a
    // middle button can point, then press 3; a message without a move moves nothing.
    const bool moved = PointerMoved(lParam);
    if (std::exchange(pointerUnknown_, false) || !moved || GetFocus() != window_ || MadeUpFromContact())
        return;
    const VertexInput::Point from = input_.cursor();
    const double s = scale();
    input_.PointAt(GET_X_LPARAM(lParam) / s, GET_Y_LPARAM(lParam) / s);
    MoveCursor(from);
}

bool Surface::OnKeyDown(WPARAM key)
{
    using Key = VertexInput::Key;
    Key which;
    switch (key) {
    case VK_LEFT: which = Key::Left; break;
    case VK_RIGHT: which = Key::Right; break;
    case VK_UP: which = Key::Up; break;
    case VK_DOWN: which = Key::Down; break;
    case '1':
    case VK_NUMPAD1: which = Key::Vertex1; break;
    case '2':
    case VK_NUMPAD2: which = Key::Vertex2; break;
    case '3':
    case VK_NUMPAD3: which = Key::Vertex3; break;
    case VK_RETURN:
    case VK_SPACE: which = Key::NextVertex; break;
    default: return false;
    }
    const auto Held = [](int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; };
    const unsigned modifiers = (Held(VK_SHIFT) ? VertexInput::kShift : 0u) | (Held(VK_CONTROL) ? VertexInput::kControl : 0u)
        | (Held(VK_MENU) ? VertexInput::kAlt : 0u) | (Held(VK_LWIN) || Held(VK_RWIN) ? VertexInput::kMeta : 0u);
    if (!VertexInput::TakesKey(modifiers))
        return false;
    const VertexInput::Point from = input_.cursor();
    Report(input_.KeyPress(which, modifiers));
    MoveCursor(from);
    return true;
}

void Surface::MoveCursor(VertexInput::Point from)
{
    if (input_.cursor() == from)
        return;
    const auto Around = [](VertexInput::Point at) {
        return RECT{at.x - kCrosshairArm, at.y - kCrosshairArm, at.x + kCrosshairArm + 1, at.y + kCrosshairArm + 1};
    };
    InvalidateLogical(Around(from));
    InvalidateLogical(Around(input_.cursor()));
    accessible_->CursorMoved();
}

void Surface::Report(const std::optional<VertexInput::Set>& set)
{
    if (!set)
        return;
    if (onMouseDown)
        onMouseDown(set->button, set->at.x, set->at.y);
    accessible_->Announce(Utf16(VertexInput::Announcement(*set)));
}
