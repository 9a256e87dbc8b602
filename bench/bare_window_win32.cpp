// SPDX-License-Identifier: MIT
// The yardstick for the Windows edition's start-up: a bare Win32 window with the same
// menu, controls, fonts and white surface at the same places, built the same way with
// the same manifest (so the same common controls), and no logic at all: nothing made
// that the form does not show, each font made once.
#include <windows.h>

#include <initializer_list>

namespace {

HFONT Font(int pixels)
{
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC && GetDlgItem(window, 1) == reinterpret_cast<HWND>(lParam))
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 386, 470};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HMENU menu = CreateMenu();
    HMENU items = CreatePopupMenu();
    for (const wchar_t* item : {L"Нарисовать", L"Площадь", L"Периметр", L"Очистить"})
        AppendMenuW(items, MF_STRING, 0, item);
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(items), L"Треугольник");
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", style, 192, 124, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, menu, instance, nullptr);
    struct Control {
        const wchar_t* cls;
        const wchar_t* text;
        int x, y, width, height, font;
        DWORD style, extended;
    };
    const Control controls[] = {
        {L"STATIC", L"", 8, 8, 369, 369, 11, 0, 0},
        {L"STATIC", L"Задайте кординаты треугольника нажатием кнопок мыши", 40, 384, 298, 13, 11, 0, 0},
        {L"STATIC", L"Периметр", 40, 408, 77, 20, 16, 0, 0},
        {L"EDIT", L"0", 128, 408, 249, 21, 11, WS_TABSTOP, WS_EX_CLIENTEDGE},
        {L"STATIC", L"Площадь", 40, 440, 73, 20, 16, 0, 0},
        {L"EDIT", L"0", 128, 440, 249, 21, 11, WS_TABSTOP, WS_EX_CLIENTEDGE},
    };
    // The form's two fonts, each made once and shared by the controls that show it.
    const HFONT small = Font(11);
    const HFONT large = Font(16);
    int id = 1;
    for (const Control& c : controls) {
        HWND child = CreateWindowExW(c.extended, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, c.x, c.y, c.width, c.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(c.font == 16 ? large : small), FALSE);
    }
    SetFocus(GetDlgItem(window, 4));
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
