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
    // The refusal of call, the one just made, by GetLastError(). Not every call that
    // fails sets it (CreateSolidBrush need not): with no error code the text names the
    // call, rather than the system's text for 0, "The operation completed successfully".
    explicit SystemRefusal(const char* call);
};


// The error box's text for what ended the form's making: a refusal's own text, and
// for memory that ran out the system's text for ERROR_NOT_ENOUGH_MEMORY.
std::string FailureText(const std::exception& failure);

// The system's own text for an error code, in the user's language, UTF-8.
std::string SystemMessage(DWORD error);
