// SPDX-License-Identifier: MIT
// 10^k rounded to a 64-bit significand, exactly: from the exact integer 10^k, or from
// the exact quotient of a power of two by it. The number format needs these for every
// k that an extended value's decimal exponent can call for; the common ones are
// computed while the program is compiled (see number_format.cpp).
//
// The exact integers are held in a fixed array of 32-bit limbs, with only the few
// operations that this needs: no general big-integer type, and no allocation.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

enum class Rounding { Nearest, Up };

// value = significand * 2^exponent, 2^63 <= significand < 2^64. Keeping the exponent
// out of the float means no power of ten in the extended range can overflow.
struct PowerOfTen {
    std::uint64_t significand = 0;
    int exponent = 0;
};

namespace power_of_ten {

// An extended value's decimal exponent lies within about 4951 of zero, and a power
// asked for within 18 more of it; 10^5000 has 16610 bits.
inline constexpr int kWidestPower = 5000;
inline constexpr std::size_t kWidestLimbs = 16610 / 32 + 2;

// A natural number below 2^(32 * Limbs); the caller sizes it so that nothing carries
// out.
template <std::size_t Limbs>
struct Natural {
    std::array<std::uint32_t, Limbs> limbs{};
    // Limbs at and above this one are zero: only those below are worked on.
    std::size_t used = 0;

    constexpr int Bits() const
    {
        for (std::size_t i = used; i-- > 0;)
            if (limbs[i] != 0)
                return static_cast<int>(32 * i) + 32 - std::countl_zero(limbs[i]);
        return 0;
    }
    constexpr bool Bit(int n) const { return (limbs[static_cast<std::size_t>(n / 32)] >> (n % 32)) & 1U; }
    constexpr void SetBit(int n)
    {
        const auto i = static_cast<std::size_t>(n / 32);
        limbs[i] |= 1U << (n % 32);
        used = std::max(used, i + 1);
    }
    // Any bit below bit n set.
    constexpr bool AnyBelow(int n) const
    {
        for (int i = 0; i < n / 32; ++i)
            if (limbs[static_cast<std::size_t>(i)] != 0)
                return true;
        return n % 32 != 0 && (limbs[static_cast<std::size_t>(n / 32)] & ((1U << (n % 32)) - 1)) != 0;
    }
    constexpr void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < used; ++i) {
            const std::uint64_t v = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0)
            limbs[used++] = static_cast<std::uint32_t>(carry);
    }
    constexpr void Double()
    {
        std::uint32_t carry = 0;
        for (std::size_t i = 0; i < used; ++i) {
            const std::uint32_t out = limbs[i] >> 31;
            limbs[i] = (limbs[i] << 1) | carry;
            carry = out;
        }
        if (carry != 0)
            limbs[used++] = carry;
    }
    constexpr bool AtLeast(const Natural& other) const
    {
        for (std::size_t i = std::max(used, other.used); i-- > 0;)
            if (limbs[i] != other.limbs[i])
                return limbs[i] > other.limbs[i];
        return true;
    }
    constexpr void Subtract(const Natural& other)  // other <= *this
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < used; ++i) {
            const std::uint64_t v = std::uint64_t{limbs[i]} - other.limbs[i] - borrow;
            limbs[i] = static_cast<std::uint32_t>(v);
            borrow = (v >> 32) & 1U;
        }
    }
    constexpr bool IsZero() const { return Bits() == 0; }
};

template <std::size_t Limbs>
constexpr Natural<Limbs> TenTo(int n)
{
    Natural<Limbs> v;
    v.SetBit(0);
    for (; n >= 9; n -= 9)
        v.MultiplyBy(1'000'000'000U);
    for (; n > 0; --n)
        v.MultiplyBy(10U);
    return v;
}

// q * 2^scale, with q of at least 65 bits and sticky saying whether anything non-zero
// was cut below it, rounded to 64 bits.
template <std::size_t Limbs>
constexpr PowerOfTen Rounded(const Natural<Limbs>& q, int scale, bool sticky, Rounding mode)
{
    const int bits = q.Bits();
    std::uint64_t m = 0;
    for (int i = bits - 1; i >= bits - 64; --i)
        m = (m << 1) | (q.Bit(i) ? 1U : 0U);
    const bool roundBit = q.Bit(bits - 65);
    sticky = sticky || q.AnyBelow(bits - 65);
    int exponent = scale + bits - 64;
    const bool up = mode == Rounding::Up ? (roundBit || sticky) : (roundBit && (sticky || (m & 1)));
    if (up && ++m == 0) {  // carried out of 64 bits
        m = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {m, exponent};
}

// Limbs must hold 10^|k| and twice it.
template <std::size_t Limbs>
constexpr PowerOfTen Compute(int k, Rounding mode)
{
    if (k >= 0 && k <= 27) {
        // 5^27 < 2^63, so 10^k = 5^k * 2^k is exact; normalise the significand.
        std::uint64_t five = 1;
        for (int i = 0; i < k; ++i)
            five *= 5;
        int exponent = k;
        while (!(five >> 63)) {
            five <<= 1;
            --exponent;
        }
        return {five, exponent};
    }
    if (k > 0)
        return Rounded(TenTo<Limbs>(k), 0, false, mode);
    // 2^s / 10^-k by long division, for s such that the quotient has 66 bits. The
    // remainder starts as 2^(bits - 1), below the divisor (no power of ten above 1 is
    // a power of two), which the division's first bits - 1 steps would reach.
    const Natural<Limbs> divisor = TenTo<Limbs>(-k);
    const int bits = divisor.Bits();
    Natural<Limbs> remainder;
    remainder.SetBit(bits - 1);
    Natural<3> q;
    constexpr int kSteps = 66;
    for (int step = 0; step < kSteps; ++step) {
        remainder.Double();
        q.Double();
        if (remainder.AtLeast(divisor)) {
            remainder.Subtract(divisor);
            q.SetBit(0);
        }
    }
    return Rounded(q, -(bits - 1 + kSteps), !remainder.IsZero(), mode);
}

}  // namespace power_of_ten
