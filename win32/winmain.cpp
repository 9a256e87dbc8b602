// SPDX-License-Identifier: MIT
// Triangle for Windows: set three vertices, draw the triangle, measure it.
#include "unit1.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // Every library loaded later by name comes from the system's folder, never from the
    // program's own, which may be a download folder.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!TForm1::Register(instance))
        return 1;
    const TForm1* Form1 = TForm1::Create(instance, show);
    if (!Form1)
        return 1;
    // The form deletes itself with its window: the loop keeps only the window's handle,
    // which the dialog manager takes for a window that is gone.
    const HWND form = Form1->window();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move between the boxes and the surface.
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
