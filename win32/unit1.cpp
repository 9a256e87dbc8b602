// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "drawing_commands.h"
#include "error_report.h"
#include "surface.h"
#include "system_refusal.h"
#include "utf16.h"
#include "window_procedure.h"

#include "triangle.h"

#include <algorithm>
#include <string>

static_assert(TForm1::N2 > IDCONTINUE && TForm1::N3 > IDCONTINUE && TForm1::N4 > IDCONTINUE && TForm1::N5 > IDCONTINUE,
    "a command with a dialog manager's id would run on Enter or Escape");

namespace {

// The designed geometry, in pixels at 96 per inch: the client area and each control.
constexpr SIZE kClient{386, 470};
constexpr POINT kPosition{192, 124};
struct Placed {
    int id;
    int left, top, width, height;
};
constexpr Placed kLayout[] = {
    {TForm1::Label3, 40, 384, 298, 13},
    {TForm1::Label1, 40, 408, 77, 20},
    {TForm1::Edit1, 128, 408, 249, 21},
    {TForm1::Label2, 40, 440, 73, 20},
    {TForm1::Edit2, 128, 440, 249, 21},
};
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

int Scaled(int value, UINT dpi)
{
    return MulDiv(value, static_cast<int>(dpi), 96);
}

HFONT DesignedFont(int pixels, UINT dpi)
{
    return CreateFontW(-Scaled(pixels, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

}  // namespace

bool TForm1::Register(HINSTANCE instance)
{
    try {
        Surface::Register(instance);
    } catch (const SystemRefusal& refusal) {
        ShowError(nullptr, refusal.what());
        return false;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure<TForm1>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.lpszClassName = kClassName;
    if (Refused(Making::WindowClass) || !RegisterClassExW(&windowClass)) {
        ShowError(nullptr, SystemRefusal().what());
        return false;
    }
    return true;
}

TForm1* TForm1::Create(HINSTANCE instance, int show)
{
    // Made at 96 dpi, then laid out for the screen it opens on.
    HWND window = Refused(Making::Window) ? nullptr
        : CreateWindowExW(0, kClassName, L"Треугольник", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
            nullptr, instance, nullptr);
    if (!window) {
        ShowError(nullptr, SystemRefusal().what());
        return nullptr;
    }
    auto* form = new TForm1(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    try {
        form->OnCreate();
    } catch (const SystemRefusal& refusal) {
        // Not shown yet: the box stands alone, and the window goes with the form.
        ShowError(nullptr, refusal.what());
        DestroyWindow(window);
        return nullptr;
    }
    // The focus taken before the window shows, so that the input method's set-up for
    // the box comes before the window is mapped, not between that and its first paint;
    // and the surface painted first, the part the user waits to see white.
    SetFocus(form->control(Edit1));
    ShowWindow(window, show);
    UpdateWindow(form->surface().window());
    UpdateWindow(window);
    return form;
}

TForm1::TForm1(HWND window)
    : window_(window),
      face_(GetSysColorBrush(COLOR_BTNFACE))
{
}

void TForm1::OnCreate()
{
    dpi_ = GetDpiForWindow(window_);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    // The menu "Треугольник" and its items, without shortcuts or accelerator letters.
    menu_ = CreateMenu();
    HMENU items = CreatePopupMenu();
    AppendMenuW(items, MF_STRING, N2, L"Нарисовать");
    AppendMenuW(items, MF_STRING, N3, L"Площадь");
    AppendMenuW(items, MF_STRING, N4, L"Периметр");
    AppendMenuW(items, MF_STRING, N5, L"Очистить");
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(items), L"Треугольник");
    SetMenu(window_, menu_);
    // In tab order: Edit1, Edit2, then the surface.
    const auto Make = [&](const wchar_t* cls, const wchar_t* text, DWORD style, DWORD extended, int id) {
        if (Refused(Making::Window)
            || !CreateWindowExW(extended, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr))
            throw SystemRefusal();
    };
    Make(L"STATIC", L"Задайте кординаты треугольника нажатием кнопок мыши", SS_LEFT | SS_NOPREFIX, 0, Label3);
    Make(L"STATIC", L"Периметр", SS_LEFT | SS_NOPREFIX, 0, Label1);
    Make(L"EDIT", L"0", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, Edit1);
    Make(L"STATIC", L"Площадь", SS_LEFT | SS_NOPREFIX, 0, Label2);
    Make(L"EDIT", L"0", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, Edit2);
    surface_ = Surface::Create(window_, Image1, 8, 8, dpi_);
    surface_->onMouseDown = [this](int button, int x, int y) { RunHandler(window_, [&] { ImageMouseDown(button, x, y); }); };
    LayOut(dpi_);
    // The frame at its designed position where the whole frame fits on its screen.
    RECT frame;
    GetWindowRect(window_, &frame);
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const LONG left = std::max(work.left, std::min(work.left + Scaled(kPosition.x, dpi_), work.right - width));
    const LONG top = std::max(work.top, std::min(work.top + Scaled(kPosition.y, dpi_), work.bottom - height));
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    focus_ = control(Edit1);
}

void TForm1::LayOut(UINT dpi)
{
    PlaceControls(dpi);
    // The client area is fixed; the frame, menu bar included, is what the density makes of it.
    RECT frame{0, 0, Scaled(kClient.cx, dpi), Scaled(kClient.cy, dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps makes the client smaller than the frame asked for: grow to fit.
    RECT client;
    GetClientRect(window_, &client);
    if (client.bottom < Scaled(kClient.cy, dpi)) {
        frame.bottom += Scaled(kClient.cy, dpi) - client.bottom;
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm1::PlaceControls(UINT dpi)
{
    dpi_ = dpi;
    Font form(DesignedFont(11, dpi));
    Font label(DesignedFont(16, dpi));
    for (const Placed& placed : kLayout) {
        HWND child = control(placed.id);
        const bool caption = placed.id == Label1 || placed.id == Label2;
        HFONT font = caption ? label.get() : form.get();
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        SIZE size{Scaled(placed.width, dpi), Scaled(placed.height, dpi)};
        if (placed.id == Label1 || placed.id == Label2 || placed.id == Label3) {
            // Labels size themselves to their text, whatever font the system substitutes
            // at this density: never narrower than designed, never cut off.
            wchar_t text[128] = {};
            GetWindowTextW(child, text, 128);
            const WindowDc dc(child);
            const Selection selected(dc.get(), font);
            SIZE extent{};
            GetTextExtentPoint32W(dc.get(), text, static_cast<int>(wcslen(text)), &extent);
            size.cx = std::max(size.cx, extent.cx);
            size.cy = std::max(size.cy, extent.cy);
        }
        SetWindowPos(child, nullptr, Scaled(placed.left, dpi), Scaled(placed.top, dpi), size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    surface_->Place(8, 8, dpi);
    // The controls now use the new fonts; the old ones go.
    formFont_ = std::move(form);
    labelFont_ = std::move(label);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0) {
            OnCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        return OnColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        delete this;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::OnCommand(int id)
{
    switch (id) {
    case N2: RunHandler(window_, [this] { N2Click(); }); break;
    case N3: RunHandler(window_, [this] { N3Click(); }); break;
    case N4: RunHandler(window_, [this] { N4Click(); }); break;
    case N5: RunHandler(window_, [this] { N5Click(); }); break;
    default: break;
    }
}

void TForm1::OnActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        focus_ = GetFocus();
        return;
    }
    SetFocus(focus_ && IsChild(window_, focus_) ? focus_ : control(Edit1));
    // Activation comes back whenever the user returns from another program, but the form
    // is activated only once: this program has no other form to come back from.
    if (!activated_) {
        activated_ = true;
        RunHandler(window_, [this] { FormActivate(); });
    }
}

LRESULT TForm1::OnColourStatic(HDC dc, HWND child)
{
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, child == control(Label3) ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(face_);
}

// As Windows asks: the frame takes the rectangle it suggests for the new density, which
// keeps the client area the designed size there.
void TForm1::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    PlaceControls(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left, suggested.bottom - suggested.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::SetText(int id, const std::string& utf8)
{
    SetWindowTextW(control(id), Utf16(utf8).c_str());
}

void TForm1::ImageMouseDown(int button, int x, int y)
{
    SetVertex(button, x, y);
}

void TForm1::N2Click()
{
    DrawTriangle(surface_->canvas());
}

void TForm1::N5Click()
{
    ClearSurface(surface_->canvas());
}

void TForm1::N4Click()
{
    SetText(Edit1, ComputePerimeter());
}

void TForm1::N3Click()
{
    // On failure the exception leaves before the text is set, so Edit2 keeps its text.
    SetText(Edit2, ComputeArea());
}

void TForm1::FormActivate()
{
    ClearSurface(surface_->canvas());
}
