// SPDX-License-Identifier: MIT
// Triangle for Windows: set three vertices, draw the triangle, measure it.
#include "unit1.h"
#include "user_locale.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    ApplyUserDecimalSeparator();
    TForm1::Register(instance);
    TForm1* Form1 = TForm1::Create(instance, show);
    if (!Form1)
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move between the boxes and the surface.
        if (IsDialogMessageW(Form1->window(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
