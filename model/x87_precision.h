// SPDX-License-Identifier: MIT
// Guarantees the x87 unit's precision control is at the full 64-bit significand and
// rounding is to nearest for the lifetime of the guard, then restores what was there.
// Linux starts processes that way, but a library loaded into the process may change
// the control word; the printed digits depend on it. A no-op for other targets and for
// the software extended type, which always rounds to nearest at 64 bits.
#pragma once

#include <cstdint>

class X87PrecisionGuard {
public:
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    X87PrecisionGuard()
    {
        asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        // Precision control (bits 8-9) to 11 = 64 bits; rounding control (bits 10-11) to 00 = nearest.
        const std::uint16_t wanted = static_cast<std::uint16_t>((saved_ & ~0x0F00u) | 0x0300u);
        if (wanted != saved_) {
            asm volatile("fldcw %0" : : "m"(wanted) : "memory");
            changed_ = true;
        }
    }
    ~X87PrecisionGuard()
    {
        if (changed_)
            asm volatile("fldcw %0" : : "m"(saved_) : "memory");
    }

private:
    std::uint16_t saved_ = 0;
    bool changed_ = false;
#else
    X87PrecisionGuard() = default;
#endif
    X87PrecisionGuard(const X87PrecisionGuard&) = delete;
    X87PrecisionGuard& operator=(const X87PrecisionGuard&) = delete;
};
