// SPDX-License-Identifier: MIT
// What the program does when the system refuses to make something (a window class, a
// window, a menu, a bitmap, a device context, a pen, a brush, a font): the refusal is
// thrown as SystemRefusal from where it happens, and the error box tells the system's
// own reason. While the form is being made the program then ends with status 1; in a
// command, the form goes on.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

class SystemRefusal : public std::runtime_error {
public:
    // The refusal of the last call, by GetLastError().
    SystemRefusal();
};

// The system's own text for an error code, in the user's language, UTF-8.
std::string SystemMessage(DWORD error);
