// SPDX-License-Identifier: MIT
// The Windows edition's own parts, in-process under wine: the canvas's pixels at several
// device scales, the form's layout at several densities, and the inputs wine cannot
// send, touch and pen through WM_POINTER, fed through the surface's pointer source;
// Enter and Escape, mouse messages without a move, the accessible object after its
// window, what the system may refuse, and the GDI objects every operation leaves.
#include "canvas.h"
#include "drawing_commands.h"
#include "held_handles.h"
#include "pointer_type_for_tests.h"
#include "refused_allocation.h"
#include "refused_call.h"
#include "surface.h"
#include "surface_accessible.h"
#include "system_refusal.h"
#include "unit1.h"
#include "utf16.h"

#include "triangle.h"

#include <doctest/doctest.h>

#include <oleacc.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

std::wstring Text(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// What the next message box of this thread said, read and closed from another thread
// while the handler that opened it waits in its modal loop.
struct CaughtBox {
    std::wstring caption;
    std::wstring text;
    bool seen = false;
};

template <class Action>
CaughtBox CatchMessageBox(Action action)
{
    CaughtBox caught;
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        for (int i = 0; i < 1000 && !done; ++i) {
            HWND box = nullptr;
            EnumThreadWindows(thread, [](HWND window, LPARAM found) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            }, reinterpret_cast<LPARAM>(&box));
            if (box) {
                caught.caption = Text(box);
                caught.text = Text(GetDlgItem(box, 0xFFFF));
                caught.seen = true;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(10);
        }
    });
    action();
    done = true;
    watcher.join();
    return caught;
}

void SetTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    SetVertex(mbLeft, x1, y1);
    SetVertex(mbRight, x2, y2);
    SetVertex(mbMiddle, x3, y3);
}

// The runs of black down a device column, between two device rows.
std::vector<int> BlackRuns(const Canvas& canvas, int x, int from, int to)
{
    std::vector<int> runs;
    int run = 0;
    for (int y = from; y < to; ++y) {
        if (canvas.Pixel(x, y) == kBlack) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run)
        runs.push_back(run);
    return runs;
}

// A fresh form, as the program makes it, and the triangle at its start.
struct Form {
    Form()
    {
        TriangleState = TTriangleState{};
        form = Make(SW_SHOWNOACTIVATE);
        REQUIRE(form);
    }
    // One made by the test itself, with Make.
    explicit Form(TForm1* made)
        : form(made)
    {
        REQUIRE(form);
    }
    static TForm1* Make(int show)
    {
        static const bool registered = (TForm1::Register(GetModuleHandleW(nullptr)), true);
        (void)registered;
        return TForm1::Create(GetModuleHandleW(nullptr), show);
    }
    ~Form()
    {
        DestroyWindow(form->window());
        // The form's end posts the loop's end, which no loop here waits for.
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        TriangleState = TTriangleState{};
    }
    // Where a control is, in the form's client coordinates.
    RECT Placed(int id) const
    {
        RECT rect;
        HWND control = form->control(id);
        GetWindowRect(control, &rect);
        MapWindowPoints(HWND_DESKTOP, form->window(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    TForm1* form = nullptr;
};

}  // namespace

TEST_CASE("the outline is 3 pixels of black at every device scale, and Clear makes all white")
{
    for (const double scale : {1.0, 1.5, 2.0}) {
        CAPTURE(scale);
        TriangleState = TTriangleState{};
        Canvas canvas(Surface::kSize, Surface::kSize, scale);
        ClearSurface(canvas);
        SetTriangle(40, 300, 300, 300, 170, 60);
        DrawTriangle(canvas);
        CHECK(canvas.penWidth == 3);
        CHECK(canvas.penColor == kBlack);
        // Across the bottom side, away from the labels: one run, 3 logical pixels wide.
        for (const int x : {100, 170, 250}) {
            const std::vector<int> runs = BlackRuns(canvas, static_cast<int>((x + 0.5) * scale), static_cast<int>(290 * scale),
                static_cast<int>(310 * scale));
            REQUIRE(runs.size() == 1);
            const int device = static_cast<int>(3 * scale + 0.5);
            CHECK(runs[0] >= device - 1);
            CHECK(runs[0] <= device + 1);
        }
        // Aliased: outside the labels' boxes every pixel is black or white.
        int grey = 0;
        for (int y = 0; y < canvas.deviceHeight(); ++y)
            for (int x = 0; x < canvas.deviceWidth(); ++x) {
                const double lx = x / scale;
                const double ly = y / scale;
                const bool label = (ly >= 295 && ly < 320 && ((lx >= 36 && lx < 100) || lx >= 296)) || (ly >= 55 && ly < 80 && lx >= 166 && lx < 230);
                const COLORREF colour = canvas.Pixel(x, y);
                if (!label && colour != kBlack && colour != kWhite)
                    ++grey;
            }
        CHECK(grey == 0);
        // Clear keeps the 3-pixel pen and wipes everything, an outline's pixels in the
        // corner of the surface included: a wide pen that joins round leaves them.
        SetTriangle(0, 362, 75, 368, 3, 267);
        DrawTriangle(canvas);
        ClearSurface(canvas);
        int ink = 0;
        for (int y = 0; y < canvas.deviceHeight(); ++y)
            for (int x = 0; x < canvas.deviceWidth(); ++x)
                ink += canvas.Pixel(x, y) != kWhite;
        CHECK(ink == 0);
        CHECK(canvas.penWidth == 3);
    }
}

TEST_CASE("Draw with no vertex set writes the labels at the top-left corner")
{
    TriangleState = TTriangleState{};
    Canvas canvas(Surface::kSize, Surface::kSize, 1.0);
    ClearSurface(canvas);
    DrawTriangle(canvas);
    // The label's own ink: right of the pen's 3-pixel dot at the corner, inside the box
    // of "0,0".
    int ink = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 3; x < 20; ++x)
            ink += canvas.Pixel(x, y) != kWhite;
    CHECK(ink > 0);
    CHECK(canvas.Pixel(200, 200) == kWhite);
}

TEST_CASE("the form's controls at their designed places, scaled to the density, nothing cut off")
{
    Form f;
    // A single, fixed border: the user cannot resize or maximize the window.
    const LONG style = GetWindowLongW(f.form->window(), GWL_STYLE);
    CHECK((style & WS_THICKFRAME) == 0);
    CHECK((style & WS_MAXIMIZEBOX) == 0);
    // The menu bar holds "Треугольник", whose items are the four commands in order.
    HMENU items = GetSubMenu(GetMenu(f.form->window()), 0);
    REQUIRE(items);
    const wchar_t* captions[] = {L"Нарисовать", L"Площадь", L"Периметр", L"Очистить"};
    const int ids[] = {TForm1::N2, TForm1::N3, TForm1::N4, TForm1::N5};
    REQUIRE(GetMenuItemCount(items) == 4);
    for (int i = 0; i < 4; ++i) {
        wchar_t caption[32] = {};
        GetMenuStringW(items, static_cast<UINT>(i), caption, 32, MF_BYPOSITION);
        CHECK(std::wstring(caption) == captions[i]);
        CHECK(static_cast<int>(GetMenuItemID(items, i)) == ids[i]);
    }
    // Tab order: the perimeter box, the area box, the surface.
    HWND edit1 = f.form->control(TForm1::Edit1);
    CHECK(GetNextDlgTabItem(f.form->window(), edit1, FALSE) == f.form->control(TForm1::Edit2));
    CHECK(GetNextDlgTabItem(f.form->window(), f.form->control(TForm1::Edit2), FALSE) == f.form->control(TForm1::Image1));
    CHECK(GetNextDlgTabItem(f.form->window(), f.form->control(TForm1::Image1), FALSE) == edit1);
    struct Designed {
        int id;
        RECT at;
    };
    const Designed designed[] = {
        {TForm1::Image1, {8, 8, 377, 377}},
        {TForm1::Label3, {40, 384, 338, 397}},
        {TForm1::Label1, {40, 408, 117, 428}},
        {TForm1::Edit1, {128, 408, 377, 429}},
        {TForm1::Label2, {40, 440, 113, 460}},
        {TForm1::Edit2, {128, 440, 377, 461}},
    };
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        CAPTURE(dpi);
        f.form->LayOut(dpi);
        RECT client;
        GetClientRect(f.form->window(), &client);
        CHECK(client.right == MulDiv(386, static_cast<int>(dpi), 96));
        CHECK(client.bottom >= MulDiv(470, static_cast<int>(dpi), 96));
        for (const Designed& control : designed) {
            CAPTURE(control.id);
            const RECT placed = f.Placed(control.id);
            CHECK(placed.left == MulDiv(control.at.left, static_cast<int>(dpi), 96));
            CHECK(placed.top == MulDiv(control.at.top, static_cast<int>(dpi), 96));
            // Labels may grow to their text; the rest are as designed.
            const bool label = control.id == TForm1::Label1 || control.id == TForm1::Label2 || control.id == TForm1::Label3;
            const int width = MulDiv(control.at.right - control.at.left, static_cast<int>(dpi), 96);
            const int height = MulDiv(control.at.bottom - control.at.top, static_cast<int>(dpi), 96);
            CHECK((label ? placed.right - placed.left >= width : placed.right - placed.left == width));
            CHECK((label ? placed.bottom - placed.top >= height : placed.bottom - placed.top == height));
            CHECK(placed.right <= client.right);
            CHECK(placed.bottom <= client.bottom);
        }
        // Each label's text fits its box in the font it is shown in.
        for (const int id : {TForm1::Label1, TForm1::Label2, TForm1::Label3}) {
            CAPTURE(id);
            HWND label = f.form->control(id);
            wchar_t text[128] = {};
            GetWindowTextW(label, text, 128);
            HDC dc = GetDC(label);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
            SelectObject(dc, old);
            ReleaseDC(label, dc);
            RECT box;
            GetClientRect(label, &box);
            CHECK(size.cx <= box.right);
            CHECK(size.cy <= box.bottom + 1);
        }
    }
}

TEST_CASE("touch and pen contacts through WM_POINTER set the next vertex in turn; a mouse pointer sets none")
{
    Form f;
    Surface& surface = f.form->surface();
    const auto Contact = [&](POINTER_INPUT_TYPE type, int x, int y) {
        SetPointerTypeForTests(type);
        POINT at{x, y};
        ClientToScreen(surface.window(), &at);
        return SendMessageW(surface.window(), WM_POINTERDOWN, MAKEWPARAM(7, POINTER_MESSAGE_FLAG_INCONTACT), MAKELPARAM(at.x, at.y));
    };
    CHECK(Contact(PT_TOUCH, 40, 300) == 0);
    Contact(PT_PEN, 300, 300);
    Contact(PT_TOUCH, 170, 60);
    CHECK(TriangleState.X1 == 40);
    CHECK(TriangleState.Y1 == 300);
    CHECK(TriangleState.X2 == 300);
    CHECK(TriangleState.X3 == 170);
    CHECK(TriangleState.Y3 == 60);
    // A fourth replaces vertex 1; a mouse's pointer is left to its mouse messages.
    Contact(PT_PEN, 10, 20);
    CHECK(TriangleState.X1 == 10);
    Contact(PT_MOUSE, 50, 50);
    CHECK(TriangleState.X2 == 300);
    // Off the surface nothing is set.
    Contact(PT_TOUCH, 400, 10);
    CHECK(TriangleState.X2 == 300);
    ForgetPointerTypeForTests();
}

TEST_CASE("the keys at the cursor, and the surface's accessible object")
{
    Form f;
    Surface& surface = f.form->surface();
    SetFocus(surface.window());
    IAccessible* accessible = nullptr;
    REQUIRE(SUCCEEDED(AccessibleObjectFromWindow(surface.window(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
        reinterpret_cast<void**>(&accessible))));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto Text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
        BSTR text = nullptr;
        (accessible->*get)(self, &text);
        std::wstring copy = text ? text : L"";
        SysFreeString(text);
        return copy;
    };
    CHECK(Text(&IAccessible::get_accName) == L"Поле рисования");
    CHECK(Text(&IAccessible::get_accValue) == L"184,184");
    CHECK(Text(&IAccessible::get_accDescription).rfind(L"Задайте кординаты", 0) == 0);
    for (const WPARAM key : {VK_RIGHT, VK_RIGHT, VK_DOWN})
        SendMessageW(surface.window(), WM_KEYDOWN, key, 0);
    CHECK(Text(&IAccessible::get_accValue) == L"186,185");
    SendMessageW(surface.window(), WM_KEYDOWN, '2', 0);
    SendMessageW(surface.window(), WM_KEYDOWN, VK_RETURN, 0);
    CHECK(TriangleState.X2 == 186);
    CHECK(TriangleState.Y2 == 185);
    CHECK(TriangleState.X3 == 186);
    accessible->Release();
}

TEST_CASE("the area's invalid operation is shown in an error box, and the form goes on")
{
    Form f;
    HWND form = f.form->window();
    // Far off the surface a wrapped square makes sides that are no triangle.
    SetTriangle(0, 0, 46340, 0, 65536, 1);
    SetWindowTextW(f.form->control(TForm1::Edit2), L"kept");
    const CaughtBox box = CatchMessageBox([&] { SendMessageW(form, WM_COMMAND, TForm1::N3, 0); });
    REQUIRE(box.seen);
    // The caption every front end shows, as the user reads it.
    CHECK(box.caption == L"Triangletool");
    CHECK(box.text == L"Invalid floating point operation.");
    CHECK(Text(f.form->control(TForm1::Edit2)) == L"kept");
    CHECK(TriangleState.HalfPerimeter > 0);  // stored before the failure
    SetTriangle(10, 10, 200, 30, 60, 300);
    SendMessageW(form, WM_COMMAND, TForm1::N4, 0);
    SendMessageW(form, WM_COMMAND, TForm1::N3, 0);
    CHECK(Text(f.form->control(TForm1::Edit1)) == L"789.466637651582");
    CHECK(Text(f.form->control(TForm1::Edit2)) == L"27050");
}

namespace {

// Draws the triangle on the form's surface as the form is activated, just before the
// activation reaches it: a CBT hook runs before the window manager's activation sends
// WM_ACTIVATE.
HHOOK drawingHook = nullptr;
LRESULT CALLBACK DrawBeforeActivation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        wchar_t name[64] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64);
        if (std::wstring(name) == TForm1::kClassName) {
            auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(reinterpret_cast<HWND>(wParam), GWLP_USERDATA));
            if (form)
                DrawTriangle(form->surface().canvas());
        }
    }
    return CallNextHookEx(drawingHook, code, wParam, lParam);
}

}  // namespace

TEST_CASE("the form's first activation clears the surface, and a later activation does not clear it again")
{
    // The first activation comes as the form is made, on a surface still blank: the
    // hook draws on it first, so that the clear shows.
    TriangleState = TTriangleState{};
    SetTriangle(40, 300, 300, 300, 170, 60);
    drawingHook = SetWindowsHookExW(WH_CBT, DrawBeforeActivation, nullptr, GetCurrentThreadId());
    REQUIRE(drawingHook);
    TForm1* made = Form::Make(SW_SHOW);
    UnhookWindowsHookEx(drawingHook);
    Form f(made);
    Canvas& canvas = f.form->surface().canvas();
    CHECK(GetActiveWindow() == f.form->window());
    CHECK(canvas.Pixel(100, 300) == kWhite);
    CHECK(canvas.Pixel(105, 180) == kWhite);

    // Away to another window and back: the drawing stays.
    SendMessageW(f.form->window(), WM_COMMAND, TForm1::N2, 0);
    REQUIRE(canvas.Pixel(100, 300) == kBlack);
    HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    REQUIRE(other);
    SetActiveWindow(other);
    REQUIRE(GetActiveWindow() == other);
    SetActiveWindow(f.form->window());
    REQUIRE(GetActiveWindow() == f.form->window());
    CHECK(canvas.Pixel(100, 300) == kBlack);
    DestroyWindow(other);
}

namespace {

// A key as the message loop meets it: through the dialog manager first, as the program's
// loop does, and to its window where the dialog manager leaves it.
void PressKey(HWND form, WPARAM key)
{
    MSG message{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    if (!IsDialogMessageW(form, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The rectangle Windows suggests with WM_DPICHANGED: the frame around the designed
// client area at the new density, a little moved. The frame's own parts are measured
// as they are: in-process under wine the system's metrics keep the screen's density.
RECT Suggested(HWND form, UINT dpi)
{
    RECT frame;
    RECT client;
    GetWindowRect(form, &frame);
    GetClientRect(form, &client);
    const LONG extraWidth = (frame.right - frame.left) - client.right;
    const LONG extraHeight = (frame.bottom - frame.top) - client.bottom;
    const LONG left = frame.left + 10;
    const LONG top = frame.top + 5;
    return RECT{left, top, left + MulDiv(386, static_cast<int>(dpi), 96) + extraWidth, top + MulDiv(470, static_cast<int>(dpi), 96) + extraHeight};
}

}  // namespace

TEST_CASE("Escape and Enter run no command, in a box or on the surface; Enter on the surface sets a vertex")
{
    Form f;
    HWND form = f.form->window();
    Canvas& canvas = f.form->surface().canvas();
    SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
    SetTriangle(40, 300, 300, 300, 170, 60);
    for (const int focus : {TForm1::Edit1, TForm1::Edit2, TForm1::Image1}) {
        CAPTURE(focus);
        SetFocus(f.form->control(focus));
        PressKey(form, VK_ESCAPE);
        CHECK(canvas.Pixel(100, 300) == kWhite);
        if (focus != TForm1::Image1) {
            PressKey(form, VK_RETURN);
            CHECK(canvas.Pixel(100, 300) == kWhite);
        }
        CHECK(Text(f.form->control(TForm1::Edit1)) == L"0");
        CHECK(Text(f.form->control(TForm1::Edit2)) == L"0");
    }
    // On the surface Enter is the surface's: the next vertex in turn, at the cursor.
    PressKey(form, VK_RETURN);
    CHECK(TriangleState.X1 == 184);
    CHECK(TriangleState.Y1 == 184);
    CHECK(canvas.Pixel(100, 300) == kWhite);
}

TEST_CASE("a mouse message without a move leaves the keyboard's cursor where the keys put it")
{
    Form f;
    Surface& surface = f.form->surface();
    SetFocus(surface.window());
    SendMessageW(surface.window(), WM_MOUSEMOVE, 0, MAKELPARAM(40, 19));
    REQUIRE(surface.cursor() == VertexInput::Point{40, 19});
    for (int i = 0; i < 5; ++i)
        SendMessageW(surface.window(), WM_KEYDOWN, VK_RIGHT, 0);
    REQUIRE(surface.cursor() == VertexInput::Point{45, 19});
    // What Windows sends as a menu closes, a window shows or capture ends: no move.
    SendMessageW(surface.window(), WM_MOUSEMOVE, 0, MAKELPARAM(40, 19));
    CHECK(surface.cursor() == VertexInput::Point{45, 19});
    SendMessageW(surface.window(), WM_KEYDOWN, '1', 0);
    CHECK(TriangleState.X1 == 45);
    // A real move does move it.
    SendMessageW(surface.window(), WM_MOUSEMOVE, 0, MAKELPARAM(41, 19));
    CHECK(surface.cursor() == VertexInput::Point{41, 19});
}

TEST_CASE("the accessible object a reader holds after the window has gone answers that it is not connected")
{
    IAccessible* accessible = nullptr;
    {
        Form f;
        REQUIRE(SUCCEEDED(AccessibleObjectFromWindow(f.form->surface().window(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
            reinterpret_cast<void**>(&accessible))));
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto Gone = [](HRESULT answer) { return answer == CO_E_OBJNOTCONNECTED || answer == RPC_E_DISCONNECTED; };
    BSTR text = nullptr;
    VARIANT variant;
    VariantInit(&variant);
    IDispatch* dispatch = nullptr;
    long number = 0;
    long box[4] = {};
    CHECK(Gone(accessible->get_accName(self, &text)));
    CHECK(Gone(accessible->get_accValue(self, &text)));
    CHECK(Gone(accessible->get_accDescription(self, &text)));
    CHECK(Gone(accessible->get_accHelp(self, &text)));
    CHECK(Gone(accessible->get_accKeyboardShortcut(self, &text)));
    CHECK(Gone(accessible->get_accDefaultAction(self, &text)));
    CHECK(Gone(accessible->get_accHelpTopic(&text, self, &number)));
    CHECK(Gone(accessible->get_accRole(self, &variant)));
    CHECK(Gone(accessible->get_accState(self, &variant)));
    CHECK(Gone(accessible->get_accFocus(&variant)));
    CHECK(Gone(accessible->get_accSelection(&variant)));
    CHECK(Gone(accessible->get_accParent(&dispatch)));
    CHECK(Gone(accessible->get_accChild(self, &dispatch)));
    CHECK(Gone(accessible->get_accChildCount(&number)));
    CHECK(Gone(accessible->accLocation(&box[0], &box[1], &box[2], &box[3], self)));
    CHECK(Gone(accessible->accNavigate(NAVDIR_NEXT, self, &variant)));
    CHECK(Gone(accessible->accHitTest(0, 0, &variant)));
    CHECK(Gone(accessible->accSelect(SELFLAG_TAKEFOCUS, self)));
    CHECK(Gone(accessible->accDoDefaultAction(self)));
    CHECK(Gone(accessible->put_accName(self, nullptr)));
    CHECK(Gone(accessible->put_accValue(self, nullptr)));
    UINT count = 0;
    CHECK(Gone(accessible->GetTypeInfoCount(&count)));
    CHECK(text == nullptr);
    CHECK(dispatch == nullptr);
    accessible->Release();
}

namespace {

// The system's own text for ERROR_NOT_ENOUGH_MEMORY, as the error box begins.
std::wstring OutOfMemoryReason()
{
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_NOT_ENOUGH_MEMORY, 0, text, 512, nullptr);
    std::wstring message(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

int ThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), [](HWND, LPARAM n) -> BOOL { return ++*reinterpret_cast<int*>(n), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace

TEST_CASE("anything the system refuses while the form is made: the system's reason in the error box, and no form")
{
    struct Case {
        const char* what;
        const char* function;  // the call refused, after skip others of it
        int skip;
    };
    const Case cases[] = {
        {"the form's window class", "RegisterClassExW", 1},
        {"the surface's window class", "RegisterClassExW", 0},
        {"the menu bar", "CreateMenu", 0},
        {"the drop-down menu", "CreatePopupMenu", 0},
        {"a menu item", "AppendMenuW", 2},
        {"the form's window", "CreateWindowExW", 0},
        {"the labels' font", "CreateFontW", 0},
        {"the boxes' font", "CreateFontW", 1},
        {"the layout's device context", "GetDC", 0},
        {"the instruction line", "CreateWindowExW", 1},
        {"the perimeter box", "CreateWindowExW", 3},
        {"the area box", "CreateWindowExW", 5},
        {"the surface's window", "CreateWindowExW", 6},
        {"the surface's device context", "CreateCompatibleDC", 0},
        {"the surface's bitmap", "CreateDIBSection", 0},
    };
    const std::wstring reason = OutOfMemoryReason();
    REQUIRE(!reason.empty());
    const int windowsBefore = ThreadWindows();
    for (const Case& c : cases) {
        const std::string what = c.what;
        CAPTURE(what);
        const bool registering = std::string(c.function) == "RegisterClassExW";
        // The classes made afresh, as at the program's start.
        const auto Unregister = [] {
            UnregisterClassW(TForm1::kClassName, GetModuleHandleW(nullptr));
            UnregisterClassW(Surface::kClassName, GetModuleHandleW(nullptr));
        };
        if (registering)
            Unregister();
        bool made = true;
        bool refused = false;
        // Hooked before the refusal is, which then calls through the count.
        const HeldHandles held;
        const CaughtBox box = CatchMessageBox([&] {
            const RefusedCall refusal(c.function, ERROR_NOT_ENOUGH_MEMORY, c.skip);
            if (registering) {
                made = TForm1::Register(GetModuleHandleW(nullptr));
            } else {
                TForm1* form = TForm1::Create(GetModuleHandleW(nullptr), SW_HIDE);
                made = form != nullptr;
                if (form)
                    DestroyWindow(form->window());
            }
            refused = refusal.refused();
        });
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        REQUIRE(refused);
        CHECK(!made);
        REQUIRE(box.seen);
        CHECK(box.caption == L"Triangletool");
        const std::string shown = Utf8(box.text);
        CAPTURE(shown);
        CHECK(box.text.rfind(reason, 0) == 0);
        // Nothing of the form is left behind: no window, menu, font or context.
        CHECK(ThreadWindows() == windowsBefore);
        CHECK(held.menus() == 0);
        CHECK(held.windows() == 0);
        CHECK(held.count() == 0);
        if (registering) {
            Unregister();
            REQUIRE(TForm1::Register(GetModuleHandleW(nullptr)));
        }
    }
    // Not refused, all is made again.
    Form f;
    CHECK(f.form->surface().canvas().Pixel(0, 0) == kWhite);
}

TEST_CASE("a refusal that leaves no error code: the error box names the refused call, not \"The operation completed successfully\"")
{
    struct Case {
        const char* what;
        const char* function;
        int skip;
    };
    const Case cases[] = {
        {"the drop-down menu", "CreatePopupMenu", 0},
        {"the perimeter box", "CreateWindowExW", 3},
        {"the surface's bitmap", "CreateDIBSection", 0},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        CAPTURE(what);
        bool made = true;
        const CaughtBox box = CatchMessageBox([&] {
            const RefusedCall refusal(c.function, ERROR_SUCCESS, c.skip);
            TForm1* form = TForm1::Create(GetModuleHandleW(nullptr), SW_HIDE);
            made = form != nullptr;
            if (form)
                DestroyWindow(form->window());
        });
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        CHECK(!made);
        REQUIRE(box.seen);
        CHECK(box.text == Utf16("The system refused " + std::string(c.function) + " and gave no reason."));
    }
    // A brush refused in a command, whose call need not set an error code.
    Form f;
    SetTriangle(40, 300, 300, 300, 170, 60);
    SendMessageW(f.form->window(), WM_COMMAND, TForm1::N2, 0);
    const CaughtBox box = CatchMessageBox([&] {
        const RefusedCall refusal("CreateSolidBrush", ERROR_SUCCESS, 0);
        SendMessageW(f.form->window(), WM_COMMAND, TForm1::N5, 0);
    });
    REQUIRE(box.seen);
    CHECK(box.text == L"The system refused CreateSolidBrush and gave no reason.");
}

TEST_CASE("memory that runs out anywhere while the form is made: the system's text in the error box, no form, nothing left")
{
    const std::wstring reason = OutOfMemoryReason();
    int refusals = 0;
    // Each allocation of the making refused in turn, until one making needs no more.
    for (int skip = 0;; ++skip) {
        CAPTURE(skip);
        TForm1* form = nullptr;
        bool refused = false;
        const HeldHandles held;
        const CaughtBox box = CatchMessageBox([&] {
            const RefusedAllocation refusal(skip);
            form = TForm1::Create(GetModuleHandleW(nullptr), SW_HIDE);
            refused = refusal.refused();
        });
        if (!refused) {
            REQUIRE(form != nullptr);
            CHECK(!box.seen);
            DestroyWindow(form->window());
        }
        // The quit that a form's end posts, which would close the next box at once.
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        if (!refused)
            break;
        ++refusals;
        CHECK(form == nullptr);
        REQUIRE(box.seen);
        CHECK(box.caption == L"Triangletool");
        CHECK(box.text.rfind(reason, 0) == 0);
        // Nothing of the form is left: the windows the hook saw made are gone too.
        CHECK(held.windows() == 0);
        CHECK(held.count() == 0);
    }
    MESSAGE("allocations refused in turn while the form is made: ", refusals);
    CHECK(refusals > 0);
}

TEST_CASE("a pen, brush or font refused in a command: the reason in the error box, the drawing as it was, and the form goes on")
{
    struct Case {
        const char* what;
        int command;
        const char* function;
        int skip;
    };
    const Case cases[] = {
        {"Нарисовать's pen, for its second side", TForm1::N2, "ExtCreatePen", 1},
        {"Нарисовать's font, for its second label", TForm1::N2, "CreateFontIndirectW", 1},
        {"Очистить's pen", TForm1::N5, "ExtCreatePen", 0},
        {"Очистить's brush", TForm1::N5, "CreateSolidBrush", 0},
    };
    const std::wstring reason = OutOfMemoryReason();
    for (const Case& c : cases) {
        const std::string what = c.what;
        CAPTURE(what);
        Form f;
        HWND form = f.form->window();
        Canvas& canvas = f.form->surface().canvas();
        // A drawing to keep: the triangle drawn, then moved for the command to change it.
        SetTriangle(40, 300, 300, 300, 170, 60);
        SendMessageW(form, WM_COMMAND, TForm1::N2, 0);
        SetTriangle(20, 20, 340, 40, 100, 340);
        std::vector<COLORREF> before;
        for (int y = 0; y < Surface::kSize; ++y)
            for (int x = 0; x < Surface::kSize; ++x)
                before.push_back(canvas.Pixel(x, y));
        bool refused = false;
        const CaughtBox box = CatchMessageBox([&] {
            const RefusedCall refusal(c.function, ERROR_NOT_ENOUGH_MEMORY, c.skip);
            SendMessageW(form, WM_COMMAND, c.command, 0);
            refused = refusal.refused();
        });
        REQUIRE(refused);
        REQUIRE(box.seen);
        CHECK(box.caption == L"Triangletool");
        CHECK(box.text.rfind(reason, 0) == 0);
        int changed = 0;
        for (int y = 0, i = 0; y < Surface::kSize; ++y)
            for (int x = 0; x < Surface::kSize; ++x, ++i)
                changed += canvas.Pixel(x, y) != before[static_cast<std::size_t>(i)];
        CHECK(changed == 0);
        // Not refused, the command runs: the new sides are drawn, or all is white.
        SendMessageW(form, WM_COMMAND, c.command, 0);
        CHECK(canvas.Pixel(220, 190) == (c.command == TForm1::N2 ? kBlack : kWhite));
        CHECK(canvas.Pixel(180, 30) == (c.command == TForm1::N2 ? kBlack : kWhite));
    }
}

TEST_CASE("a change of density takes the rectangle Windows suggests; the client is the designed size, the bitmap unchanged")
{
    Form f;
    HWND form = f.form->window();
    SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
    SetTriangle(40, 300, 300, 300, 170, 60);
    SendMessageW(form, WM_COMMAND, TForm1::N2, 0);
    const Canvas& canvas = f.form->surface().canvas();
    std::vector<COLORREF> drawn;
    for (int y = 0; y < canvas.deviceHeight(); ++y)
        for (int x = 0; x < canvas.deviceWidth(); ++x)
            drawn.push_back(canvas.Pixel(x, y));
    for (const UINT dpi : {144u, 96u, 144u, 96u}) {
        CAPTURE(dpi);
        const RECT suggested = Suggested(form, dpi);
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT after;
        GetWindowRect(form, &after);
        CHECK(after.left == suggested.left);
        CHECK(after.top == suggested.top);
        CHECK(after.right - after.left == suggested.right - suggested.left);
        RECT client;
        GetClientRect(form, &client);
        CHECK(client.right == MulDiv(386, static_cast<int>(dpi), 96));
        CHECK(client.bottom == MulDiv(470, static_cast<int>(dpi), 96));
        CHECK(f.Placed(TForm1::Edit1).left == MulDiv(128, static_cast<int>(dpi), 96));
        std::size_t same = 0;
        for (int y = 0; y < canvas.deviceHeight(); ++y)
            for (int x = 0; x < canvas.deviceWidth(); ++x)
                same += canvas.Pixel(x, y) == drawn[static_cast<std::size_t>(y) * canvas.deviceWidth() + x];
        CHECK(same == drawn.size());
    }
}

TEST_CASE("drawing, clearing and changes of density a thousand times leave no GDI object behind")
{
    Form f;
    HWND form = f.form->window();
    SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
    SetTriangle(40, 300, 300, 300, 170, 60);
    const auto Round = [&] {
        SendMessageW(form, WM_COMMAND, TForm1::N2, 0);
        SendMessageW(form, WM_COMMAND, TForm1::N5, 0);
        for (const UINT dpi : {144u, 96u}) {
            const RECT suggested = Suggested(form, dpi);
            SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        }
        UpdateWindow(f.form->surface().window());
    };
    Round();
    // Counted from here by the test's own hook: what the program's code makes and has
    // not freed, held by an owner of its own or not.
    const HeldHandles held;
    REQUIRE(held.hooked() > 0);
    Round();
    const std::size_t heldBefore = held.count();
    // The fonts of the density last set, at least, are held: the hook sees the calls.
    REQUIRE(heldBefore > 0);
    const DWORD systemBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 1000; ++i)
        Round();
    CHECK(held.count() == heldBefore);
    // Where the system counts them too (wine reports 0).
    if (systemBefore != 0)
        CHECK(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) == systemBefore);
    MESSAGE("GDI objects counted by the system: ", systemBefore, "; made by the program and held: ", heldBefore);
}
