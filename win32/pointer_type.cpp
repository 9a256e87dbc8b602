// SPDX-License-Identifier: MIT
#include "pointer_type.h"

bool PointerTypeOf(UINT32 pointer, POINTER_INPUT_TYPE* type)
{
    // Looked up, not imported: the program still starts where user32 lacks it.
    using GetType = BOOL(WINAPI*)(UINT32, POINTER_INPUT_TYPE*);
    static const auto get = reinterpret_cast<GetType>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetPointerType")));
    return get && get(pointer, type);
}
