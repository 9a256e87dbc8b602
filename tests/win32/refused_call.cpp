// SPDX-License-Identifier: MIT
#include "refused_call.h"

#include "import_slots.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct Plan {
    int skip = 0;
    DWORD error = 0;
    bool refused = false;
};
Plan plan;

template <int N, class F>
struct Refusing;
template <int N, class R, class... A>
struct Refusing<N, R(A...)> {
    static inline R (*real)(A...) = nullptr;
    static R Call(A... arguments)
    {
        // With skip 1 the first call meets 1 and goes through, the second meets 0 and is refused.
        // After that refused lets the rest through.
        if (plan.refused || plan.skip-- > 0)
            return real(arguments...);
        plan.refused = true;
        // The error is set last, so no other call can change it before the caller reads it. R{} is
        // a null handle, a zero atom or FALSE.
        SetLastError(plan.error);
        return R{};
    }
};

struct Stand {
    const char* dll;
    const char* name;
    void** real;
    void* refusing;
};

#define REFUSING(N, dll, call) {dll, #call, Erased(&Refusing<N, decltype(call)>::real), Erased(&Refusing<N, decltype(call)>::Call)}

const Stand stands[] = {
    REFUSING(0, "user32.dll", RegisterClassExW),
    REFUSING(1, "user32.dll", CreateWindowExW),
    REFUSING(2, "user32.dll", CreateMenu),
    REFUSING(3, "user32.dll", CreatePopupMenu),
    REFUSING(4, "user32.dll", AppendMenuW),
    REFUSING(5, "user32.dll", GetDC),
    REFUSING(6, "gdi32.dll", CreateCompatibleDC),
    REFUSING(7, "gdi32.dll", CreateDIBSection),
    REFUSING(8, "gdi32.dll", ExtCreatePen),
    REFUSING(9, "gdi32.dll", CreateSolidBrush),
    REFUSING(10, "gdi32.dll", CreateFontW),
    REFUSING(11, "gdi32.dll", CreateFontIndirectW),
};

#undef REFUSING

}  // namespace

RefusedCall::RefusedCall(const char* function, DWORD error, int skip)
{
    for (const Stand& stand : stands) {
        if (std::strcmp(stand.name, function) != 0)
            continue;
        slot_ = ImportSlot(stand.dll, stand.name);
        // Thrown before any slot is changed, so nothing needs restoring though the destructor will
        // not run.
        if (!slot_)
            throw std::logic_error(std::string("the executable does not import ") + function);
        plan = Plan{skip, error, false};
        real_ = *slot_;
        *stand.real = real_;
        PointSlot(slot_, stand.refusing);
        return;
    }
    throw std::logic_error(std::string("no stand-in refuses ") + function);
}

RefusedCall::~RefusedCall()
{
    PointSlot(slot_, real_);
}

bool RefusedCall::refused() const
{
    return plan.refused;
}
