// SPDX-License-Identifier: MIT
#include "held_gdi_objects.h"

#include "import_slots.h"

#include <windows.h>

#include <set>
#include <tuple>

namespace {

// Counts the GDI handles the executable holds by routing its imported calls through wrappers that
// keep a set of handles. The constructor empties the set, then for each table row finds the import
// slot, saves the function it held and points it at the row's wrapper; the destructor puts the
// saved functions back. In between, a Making wrapper adds what the real call returned and a
// Freeing wrapper takes its handle out, so count() is the set's size. Set and table are shared by
// the process, so one object may live at a time: a second would save the wrappers as the real
// functions.
std::set<void*>& Held()
{
    static std::set<void*> held;
    return held;
}

// A creating call: what it returns is held until a freeing call takes it.
template <int N, class F>
struct Making;
template <int N, class R, class... A>
struct Making<N, R(A...)> {
    // N gives each table row a pointer of its own. GetDC and GetWindowDC have the same signature,
    // so without 15 and 16 they would share this one and both end up calling GetWindowDC.
    static inline R (*real)(A...) = nullptr;
    static R Call(A... arguments)
    {
        const R made = real(arguments...);
        if (made)
            Held().insert(reinterpret_cast<void*>(made));
        return made;
    }
};

// A freeing call, whose argument I is the handle it frees.
template <int N, class F, std::size_t I>
struct Freeing;
template <int N, class R, std::size_t I, class... A>
struct Freeing<N, R(A...), I> {
    static inline R (*real)(A...) = nullptr;
    static R Call(A... arguments)
    {
        void* handle = reinterpret_cast<void*>(std::get<I>(std::tuple<A...>(arguments...)));
        const R freed = real(arguments...);
        // A free that fails leaves its handle in the set, so it still counts as held.
        if (freed)
            Held().erase(handle);
        return freed;
    }
};

struct Hook {
    const char* dll;
    const char* name;
    void** real;
    void* counting;
    void** slot = nullptr;
};

#define MAKING(N, dll, call) {dll, #call, Erased(&Making<N, decltype(call)>::real), Erased(&Making<N, decltype(call)>::Call)}
#define FREEING(N, dll, call, I) {dll, #call, Erased(&Freeing<N, decltype(call), I>::real), Erased(&Freeing<N, decltype(call), I>::Call)}

Hook hooks[] = {
    MAKING(0, "gdi32.dll", CreatePen),
    MAKING(1, "gdi32.dll", CreatePenIndirect),
    MAKING(2, "gdi32.dll", ExtCreatePen),
    MAKING(3, "gdi32.dll", CreateSolidBrush),
    MAKING(4, "gdi32.dll", CreateBrushIndirect),
    MAKING(5, "gdi32.dll", CreateHatchBrush),
    MAKING(6, "gdi32.dll", CreatePatternBrush),
    MAKING(7, "gdi32.dll", CreateFontW),
    MAKING(8, "gdi32.dll", CreateFontIndirectW),
    MAKING(9, "gdi32.dll", CreateDIBSection),
    MAKING(10, "gdi32.dll", CreateCompatibleBitmap),
    MAKING(11, "gdi32.dll", CreateBitmap),
    MAKING(12, "gdi32.dll", CreateCompatibleDC),
    MAKING(13, "gdi32.dll", CreateRectRgn),
    MAKING(14, "gdi32.dll", CreateRectRgnIndirect),
    MAKING(15, "user32.dll", GetDC),
    MAKING(16, "user32.dll", GetWindowDC),
    FREEING(17, "gdi32.dll", DeleteObject, 0),
    FREEING(18, "gdi32.dll", DeleteDC, 0),
    FREEING(19, "user32.dll", ReleaseDC, 1),
};

#undef MAKING
#undef FREEING

}  // namespace

HeldGdiObjects::HeldGdiObjects()
{
    Held().clear();
    for (Hook& hook : hooks) {
        hook.slot = ImportSlot(hook.dll, hook.name);
        if (!hook.slot)
            continue;
        *hook.real = *hook.slot;
        // The real function must be stored before this: from here on calls land in the wrapper,
        // which calls through real.
        PointSlot(hook.slot, hook.counting);
        ++hooked_;
    }
}

HeldGdiObjects::~HeldGdiObjects()
{
    for (Hook& hook : hooks)
        if (hook.slot) {
            PointSlot(hook.slot, *hook.real);
            hook.slot = nullptr;
        }
}

std::size_t HeldGdiObjects::count() const
{
    return Held().size();
}
