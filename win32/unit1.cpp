// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "drawing_commands.h"
#include "error_report.h"
#include "form_layout.h"
#include "surface.h"
#include "system_refusal.h"
#include "unit1_design.h"
#include "user_locale.h"
#include "utf16.h"
#include "window_placement.h"
#include "window_procedure.h"

#include "triangle.h"

#include <string>
#include <vector>

static_assert(TForm1::N2 > IDCONTINUE && TForm1::N3 > IDCONTINUE && TForm1::N4 > IDCONTINUE && TForm1::N5 > IDCONTINUE,
    "a command with a dialog manager's id would run on Enter or Escape");

namespace {

constexpr bool InTheDesign(int id)
{
    for (const FormDesign::Control& control : FormDesign::kControls)
        if (control.id == id)
            return true;
    for (const FormDesign::MenuItem& item : FormDesign::kMenuItems)
        if (item.id == id)
            return true;
    return false;
}

}  // namespace

// Every control and command that the form's code names is in ui/unit1.ui: one removed
// there stops this build, as it stops the desktop's.
static_assert(InTheDesign(TForm1::Label1) && InTheDesign(TForm1::Label2) && InTheDesign(TForm1::Label3) && InTheDesign(TForm1::Edit1)
        && InTheDesign(TForm1::Edit2) && InTheDesign(TForm1::N2) && InTheDesign(TForm1::N3) && InTheDesign(TForm1::N4) && InTheDesign(TForm1::N5),
    "ui/unit1.ui lacks a control or a command that the form's code names");

namespace {

using FormDesign::kSurfaceAt;
using Designed = FormDesign::Control;
using FormLayout::kStyle;

// How each kind of control of the design is made here.
struct Made {
    const wchar_t* windowClass;
    DWORD style, extended;
};
Made MadeAs(FormDesign::Kind kind)
{
    switch (kind) {
    case FormDesign::Kind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case FormDesign::Kind::Box: return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    }
    return {};
}

// The frame around the designed client area at dpi, at its designed place.
RECT Frame(UINT dpi)
{
    return DesignedFrame(dpi, FormLayout::FrameSize(dpi));
}

// The menu and its items, without shortcuts or accelerator letters.
Menu MainMenu()
{
    Menu menu(CreateMenu(), "CreateMenu");
    Menu items(CreatePopupMenu(), "CreatePopupMenu");
    for (const FormDesign::MenuItem& item : FormDesign::kMenuItems)
        if (!AppendMenuW(items.get(), MF_STRING, item.id, item.text))
            throw SystemRefusal("AppendMenuW");
    if (!AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(items.get()), FormDesign::kMenuTitle))
        throw SystemRefusal("AppendMenuW");
    items.release();  // the menu's now
    return menu;
}

}  // namespace

bool TForm1::Register(HINSTANCE instance)
{
    try {
        Surface::Register(instance);
    } catch (const std::exception& failure) {
        ShowError(nullptr, FailureText(failure));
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
    if (!RegisterClassExW(&windowClass)) {
        ShowError(nullptr, SystemRefusal("RegisterClassExW").what());
        return false;
    }
    return true;
}

TForm1* TForm1::Create(HINSTANCE instance, int show)
{
    // Made at its place and size, with its menu and its controls where they go, for the
    // density of the primary screen: each later move or resize would cost start-up time.
    const UINT dpi = GetDpiForSystem();
    const RECT frame = Frame(dpi);
    HWND window = nullptr;
    TForm1* form = nullptr;
    try {
        Menu menu = MainMenu();
        window = CreateWindowExW(0, kClassName, FormDesign::kTitle, kStyle, frame.left, frame.top, frame.right - frame.left,
            frame.bottom - frame.top, nullptr, menu.get(), instance, nullptr);
        if (!window)
            throw SystemRefusal("CreateWindowExW");
        menu.release();  // the window's now
        form = new TForm1(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->OnCreate(dpi);
    } catch (const std::exception& failure) {
        // Not shown yet: the box stands alone, and the window takes the form, its
        // menu and whatever controls were made with it.
        ShowError(nullptr, FailureText(failure));
        if (window)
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

void TForm1::OnCreate(UINT dpi)
{
    dpi_ = dpi;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    // The form holds the fonts before any control uses one: where a later creation is
    // refused, the controls go before the form and its fonts do.
    fonts_ = DesignedFonts(dpi);
    const WindowDc dc(nullptr);
    for (const Designed& control : FormDesign::kControls) {
        const HFONT font = fonts_.For(control.fontPixels);
        const RECT at = FormLayout::ControlRect(control, dpi, font, dc.get());
        const Made made = MadeAs(control.kind);
        HWND child = CreateWindowExW(made.extended, made.windowClass, control.text, WS_CHILD | WS_VISIBLE | made.style, at.left,
            at.top, at.right - at.left, at.bottom - at.top, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
            instance, nullptr);
        if (!child)
            throw SystemRefusal("CreateWindowExW");
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    surface_ = Surface::Create(window_, Image1, kSurfaceAt.x, kSurfaceAt.y, dpi);
    surface_->onMouseDown = [this](int button, int x, int y) { RunHandler(window_, [&] { ImageMouseDown(button, x, y); }); };
    focus_ = control(Edit1);
    // The window opened on a screen of another density than the primary's: laid out
    // again for it. Otherwise only a menu bar that wraps needs the frame to grow.
    const UINT opened = GetDpiForWindow(window_);
    if (opened != dpi) {
        LayOut(opened);
    } else {
        FormLayout::FitMenuBar(window_, dpi);
    }
}

void TForm1::LayOut(UINT dpi)
{
    PlaceControls(dpi);
    const RECT frame = Frame(dpi);
    SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FormLayout::FitMenuBar(window_, dpi);
}

void TForm1::PlaceControls(UINT dpi)
{
    dpi_ = dpi;
    DesignedFonts fonts(dpi);
    const WindowDc dc(nullptr);
    for (const Designed& control : FormDesign::kControls) {
        HWND child = this->control(control.id);
        const HFONT font = fonts.For(control.fontPixels);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const RECT at = FormLayout::ControlRect(control, dpi, font, dc.get());
        SetWindowPos(child, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    surface_->Place(kSurfaceAt.x, kSurfaceAt.y, dpi);
    // The controls now use the new fonts; the old ones go.
    fonts_ = std::move(fonts);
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
    case WM_EXITMENULOOP:
        surface_->MenuClosed();
        return 0;
    case WM_CTLCOLORSTATIC:
        return OnColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
        // A font or a device context refused leaves the layout as it was.
        RunHandler(window_, [&] { OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); });
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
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
    SetTextColor(dc, child == control(FormDesign::kInstruction) ? FormDesign::kInstructionColour : GetSysColor(COLOR_WINDOWTEXT));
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
    Canvas& canvas = surface_->canvas();
    canvas.Atomically([&] { DrawTriangle(canvas); });
}

void TForm1::N5Click()
{
    Canvas& canvas = surface_->canvas();
    canvas.Atomically([&] { ClearSurface(canvas); });
}

void TForm1::N4Click()
{
    ApplyUserDecimalSeparator();
    SetText(Edit1, ComputePerimeter());
}

void TForm1::N3Click()
{
    ApplyUserDecimalSeparator();
    // On failure the exception leaves before the text is set, so Edit2 keeps its text.
    SetText(Edit2, ComputeArea());
}

void TForm1::FormActivate()
{
    ClearSurface(surface_->canvas());
}
