// SPDX-License-Identifier: MIT
// Reads the running Windows edition from another process, as a screen reader or an
// automation tool does: its controls' texts and places (FindWindow, WM_GETTEXT), the
// surface's MSAA object (AccessibleObjectFromWindow), and the events it raises
// (SetWinEventHook). Prints UTF-8, one answer a line; exit status 1 when the window or
// the object is not (yet) there, or the events did not all come.
//
//   probe text ID          the text of the form's control ID
//   probe rect ID          the control's client area on the screen: "x y width height"
//   probe client           the form's client area on the screen: "x y width height"
//   probe accessible       the surface's name, value and description, a line each
//   probe listen N         the surface's value or description at each of its next N
//                          value and description changes, "value V" or "description D"
//                          (30 s at most); "listening" once the hook is in
//   probe box              a message box of the program's: its caption and its text
//   probe uninstall NAME [HKCU]   the value NAME of the program's uninstall entry, for
//                          all users or, with HKCU, for the user alone (no form needed)
//   probe texts TITLE      the texts of the visible controls of the shown window whose
//                          title begins with TITLE, a line each (no form needed): the
//                          installer's pages
#include <initguid.h>

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kSurface = 101;

void Print(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

HWND Form()
{
    return FindWindowW(L"TForm1", L"Треугольник");
}

std::wstring Text(HWND window)
{
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring Area(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return std::to_wstring(origin.x) + L" " + std::to_wstring(origin.y) + L" " + std::to_wstring(client.right) + L" "
        + std::to_wstring(client.bottom);
}

// A rectangle on the screen as "x y width height".
std::wstring Placed(const RECT& r)
{
    return std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " + std::to_wstring(r.right - r.left) + L" "
        + std::to_wstring(r.bottom - r.top);
}

std::wstring Read(IAccessible* accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (FAILED((accessible->*get)(self, &text)) || !text)
        return L"";
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
}

IAccessible* Surface()
{
    HWND surface = GetDlgItem(Form(), kSurface);
    IAccessible* accessible = nullptr;
    if (!surface || FAILED(AccessibleObjectFromWindow(surface, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                        reinterpret_cast<void**>(&accessible))))
        return nullptr;
    return accessible;
}

int heard = 0;
int wanted = 0;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (window != GetDlgItem(Form(), kSurface) || object != OBJID_CLIENT)
        return;
    IAccessible* accessible = nullptr;
    VARIANT which;
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &which)))
        return;
    if (event == EVENT_OBJECT_VALUECHANGE)
        Print(L"value " + Read(accessible, &IAccessible::get_accValue));
    else
        Print(L"description " + Read(accessible, &IAccessible::get_accDescription));
    accessible->Release();
    if (++heard == wanted)
        PostQuitMessage(0);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    // Lines end in "\n" alone, as the shell reading them expects.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitialize(nullptr);
    const std::wstring command = argv[1];
    if (command == L"uninstall" && argc > 2) {
        wchar_t value[1024] = {};
        DWORD size = sizeof value;
        DWORD number = 0;
        DWORD type = 0;
        const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Triangletool";
        const HKEY hive = argc > 3 && std::wstring(argv[3]) == L"HKCU" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
        if (RegGetValueW(hive, key, argv[2], RRF_RT_REG_SZ | RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, &type, value, &size)
            != ERROR_SUCCESS)
            return 1;
        if (type == REG_DWORD) {
            std::memcpy(&number, value, sizeof number);
            Print(std::to_wstring(number));
        } else {
            Print(value);
        }
        return 0;
    }
    if (command == L"texts" && argc > 2) {
        struct Found {
            std::wstring title;
            HWND window;
        } found{argv[2], nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* found = reinterpret_cast<Found*>(data);
                if (IsWindowVisible(window) && Text(window).rfind(found->title, 0) == 0) {
                    found->window = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        HWND window = found.window;
        if (!window)
            return 1;
        EnumChildWindows(
            window,
            [](HWND control, LPARAM) -> BOOL {
                if (IsWindowVisible(control) && !Text(control).empty())
                    Print(Text(control));
                return TRUE;
            },
            0);
        return 0;
    }
    HWND form = Form();
    if (!form)
        return 1;
    if (command == L"text" && argc > 2) {
        HWND control = GetDlgItem(form, _wtoi(argv[2]));
        if (!control)
            return 1;
        Print(Text(control));
    } else if (command == L"rect" && argc > 2) {
        HWND control = GetDlgItem(form, _wtoi(argv[2]));
        if (!control)
            return 1;
        Print(Area(control));
    } else if (command == L"menu") {
        // The open menu's window, which the window server knows across processes (wine
        // keeps a menu's items in the process that owns it); "none" while none is open.
        HWND popup = FindWindowW(L"#32768", nullptr);
        RECT area;
        if (!popup || !IsWindowVisible(popup)) {
            Print(L"none");
        } else {
            if (!GetWindowRect(popup, &area))
                return 1;
            Print(Placed(area));
        }
    } else if (command == L"client") {
        Print(Area(form));
    } else if (command == L"accessible") {
        IAccessible* accessible = Surface();
        if (!accessible)
            return 1;
        Print(Read(accessible, &IAccessible::get_accName));
        Print(Read(accessible, &IAccessible::get_accValue));
        Print(Read(accessible, &IAccessible::get_accDescription));
        accessible->Release();
    } else if (command == L"listen" && argc > 2) {
        wanted = _wtoi(argv[2]);
        DWORD process = 0;
        GetWindowThreadProcessId(form, &process);
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Heard, process, 0,
            WINEVENT_OUTOFCONTEXT);
        if (!hook)
            return 1;
        SetTimer(nullptr, 0, 30000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(0); });
        // Told once the loop that receives the events runs.
        PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == WM_APP && !message.hwnd)
                Print(L"listening");
            DispatchMessageW(&message);
        }
        UnhookWinEvent(hook);
        return heard == wanted ? 0 : 1;
    } else if (command == L"box") {
        DWORD process = 0;
        GetWindowThreadProcessId(form, &process);
        struct Found {
            DWORD process;
            HWND box;
        } found{process, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* found = reinterpret_cast<Found*>(data);
                wchar_t name[64] = {};
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                GetClassNameW(window, name, 64);
                if (owner == found->process && std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
                    found->box = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (!found.box)
            return 1;
        Print(Text(found.box));
        Print(Text(GetDlgItem(found.box, 0xFFFF)));
    } else {
        return 2;
    }
    return 0;
}
