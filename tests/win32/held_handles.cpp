// SPDX-License-Identifier: MIT
#include "held_handles.h"

#include "import_slots.h"

#include <windows.h>

#include <iterator>
#include <set>
#include <tuple>

namespace {

// Tracks GDI, menu and window handles in one set per kind, filled and emptied by wrappers that
// stand in the executable's import slots. The constructor clears the sets and swaps the slots, and
// the destructor restores them from the saved functions. GDI handles leave their set through a
// freeing call, while menus() and windows() also ask the system which handles still exist and drop
// the rest. The sets and the table are shared by the process, so one object may live at a time.
enum Kind { kGdi, kMenu, kWindow };

std::set<void*>& Held(Kind kind)
{
    // A Kind is the index here: kWindow is 2, the last of three. A further kind needs a larger
    // array.
    static std::set<void*> held[3];
    return held[kind];
}

// A creating call: what it returns is held until a freeing call takes it.
template <int N, class F, Kind K = kGdi>
struct Making;
template <int N, class R, Kind K, class... A>
struct Making<N, R(A...), K> {
    // N keeps functions of one signature apart: CreateMenu and CreatePopupMenu both take nothing
    // and return an HMENU, and need separate pointers.
    static inline R (*real)(A...) = nullptr;
    static R Call(A... arguments)
    {
        const R made = real(arguments...);
        // Null means the creation failed, so there is nothing to hold.
        if (made)
            Held(K).insert(reinterpret_cast<void*>(made));
        return made;
    }
};

// A freeing call, whose argument I is the handle it frees.
template <int N, class F, std::size_t I, Kind K = kGdi>
struct Freeing;
template <int N, class R, std::size_t I, Kind K, class... A>
struct Freeing<N, R(A...), I, K> {
    static inline R (*real)(A...) = nullptr;
    static R Call(A... arguments)
    {
        void* handle = reinterpret_cast<void*>(std::get<I>(std::tuple<A...>(arguments...)));
        const R freed = real(arguments...);
        // The handle goes once the real call has succeeded; after a failed DestroyMenu the menu
        // stays in its set.
        if (freed)
            Held(K).erase(handle);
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

// The comma appears when a kind is given: row 20 becomes Making<20, decltype(CreateMenu), kMenu>,
// while row 0 has no third argument and falls back to kGdi.
#define MAKING(N, dll, call, ...) \
    {dll, #call, Erased(&Making<N, decltype(call) __VA_OPT__(, ) __VA_ARGS__>::real), Erased(&Making<N, decltype(call) __VA_OPT__(, ) __VA_ARGS__>::Call)}
#define FREEING(N, dll, call, I, ...) \
    {dll, #call, Erased(&Freeing<N, decltype(call), I __VA_OPT__(, ) __VA_ARGS__>::real), \
        Erased(&Freeing<N, decltype(call), I __VA_OPT__(, ) __VA_ARGS__>::Call)}

// A new row needs a number not used by another, and a creating call and its freeing call must name
// the same kind, or the handle is erased from the wrong set and stays counted.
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
    MAKING(20, "user32.dll", CreateMenu, kMenu),
    MAKING(21, "user32.dll", CreatePopupMenu, kMenu),
    FREEING(22, "user32.dll", DestroyMenu, 0, kMenu),
    MAKING(23, "user32.dll", CreateWindowExW, kWindow),
    FREEING(24, "user32.dll", DestroyWindow, 0, kWindow),
};

// Those the system still knows: a window's menu and children go with it.
std::size_t Alive(Kind kind, BOOL (*known)(HANDLE))
{
    // Asking prunes the shared set, so a handle found dead is gone for later counts too, though
    // the callers are const.
    std::set<void*>& held = Held(kind);
    // erase returns the iterator after the erased one, so the loop moves on by one element on
    // either branch.
    for (auto it = held.begin(); it != held.end();)
        it = known(*it) ? std::next(it) : held.erase(it);
    return held.size();
}

#undef MAKING
#undef FREEING

}  // namespace

HeldHandles::HeldHandles()
{
    for (const Kind kind : {kGdi, kMenu, kWindow})
        Held(kind).clear();
    for (Hook& hook : hooks) {
        hook.slot = ImportSlot(hook.dll, hook.name);
        // A function the executable does not import keeps a null slot, which the destructor skips
        // and hooked() leaves out.
        if (!hook.slot)
            continue;
        *hook.real = *hook.slot;
        PointSlot(hook.slot, hook.counting);
        ++hooked_;
    }
}

HeldHandles::~HeldHandles()
{
    for (Hook& hook : hooks)
        if (hook.slot) {
            PointSlot(hook.slot, *hook.real);
            hook.slot = nullptr;
        }
}

std::size_t HeldHandles::menus() const
{
    return Alive(kMenu, [](HANDLE menu) { return IsMenu(static_cast<HMENU>(menu)); });
}

std::size_t HeldHandles::windows() const
{
    return Alive(kWindow, [](HANDLE window) { return IsWindow(static_cast<HWND>(window)); });
}

std::size_t HeldHandles::count() const
{
    // With two fonts, one live menu and one window the system has already destroyed, this gives 2
    // + 1 + 0 = 3.
    return Held(kGdi).size() + menus() + windows();
}
