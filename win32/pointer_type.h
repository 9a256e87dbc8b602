// SPDX-License-Identifier: MIT
// Which kind of pointer a WM_POINTER message's pointer is: touch, pen, mouse or
// touchpad. The program links pointer_type.cpp, which asks the system; wine sends no
// pointer messages, so the tests link a unit of their own in its place.
#pragma once

#include <windows.h>

// False where the system cannot tell.
bool PointerTypeOf(UINT32 pointer, POINTER_INPUT_TYPE* type);
