// SPDX-License-Identifier: MIT
// The tests' PointerTypeOf, linked in place of the program's: every pointer is of the
// type a test last gave, and none is known until one is given.
#pragma once

#include <windows.h>

void SetPointerTypeForTests(POINTER_INPUT_TYPE type);
void ForgetPointerTypeForTests();
