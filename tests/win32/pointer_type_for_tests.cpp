// SPDX-License-Identifier: MIT
#include "pointer_type_for_tests.h"

#include "pointer_type.h"

#include <optional>

namespace {

// Answers with one stored type whichever pointer is asked about; while none is stored,
// PointerTypeOf returns false and leaves its output untouched.
std::optional<POINTER_INPUT_TYPE> given;

}  // namespace

void SetPointerTypeForTests(POINTER_INPUT_TYPE type)
{
    given = type;
}

void ForgetPointerTypeForTests()
{
    given.reset();
}

bool PointerTypeOf(UINT32, POINTER_INPUT_TYPE* type)
{
    if (!given)
        return false;
    *type = *given;
    return true;
}
