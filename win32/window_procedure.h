// SPDX-License-Identifier: MIT
// The window procedure of a class whose windows each belong to one object of Owner,
// kept in the window's user data: messages before the object is there, and after it
// has gone, are the system's. The window's last message deletes the object; an Owner
// whose destructor is private makes this its friend.
#pragma once

#include <windows.h>

template <class Owner>
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete owner;
        return 0;
    }
    return owner->Handle(message, wParam, lParam);
}
