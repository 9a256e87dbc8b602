// SPDX-License-Identifier: MIT
// What the program does when the system refuses to make something it cannot run
// without (its window classes, its windows, the surface's bitmap): the error box tells
// the system's own reason, and the program ends with status 1. A refusal is thrown as
// SystemRefusal from where it happens and reported once, where the form is made.
//
// The system never refuses on a test machine: a test may have the next call of one
// kind refused as the system would, with an error code of its choosing.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

enum class Making { WindowClass, Window, Bitmap };

class SystemRefusal : public std::runtime_error {
public:
    // The refusal of the last call, by GetLastError().
    SystemRefusal();
};

// The system's own text for an error code, in the user's language, UTF-8.
std::string SystemMessage(DWORD error);

// For the tests: the call of this kind after the next skip ones is refused with error.
void RefuseNext(Making what, DWORD error, int skip = 0);
// Whether the call about to be made is one a test has refused; the error is then set
// as the system would set it.
bool Refused(Making what);
