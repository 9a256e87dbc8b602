// SPDX-License-Identifier: MIT
// A call of a system function refused as the system would refuse it, while a
// RefusedCall lives: the executable's import slot of the function points at a stand-in
// that lets skip calls through, then returns nothing for the next one with the error
// given, then lets every call through again. The program itself carries no seam for
// this; the functions it may be refused are those that make its window classes,
// windows, menus, device contexts, bitmap, pens, brushes and fonts.
#pragma once

#include <windows.h>

class RefusedCall {
public:
    RefusedCall(const char* function, DWORD error, int skip = 0);
    ~RefusedCall();
    RefusedCall(const RefusedCall&) = delete;
    RefusedCall& operator=(const RefusedCall&) = delete;

    // Whether the call was made and refused.
    bool refused() const;

private:
    void** slot_;
    void* real_;
};
