// SPDX-License-Identifier: MIT
// The definitions of number_format.h's template, for the two files that instantiate it:
// number_format.cpp for long double, number_format_boost.cpp for the software type.
#pragma once

#include "number_format.h"

#include "power_of_ten.h"
#include "x87_precision.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace number_format_detail {

inline constexpr std::uint64_t kTenTo14 = 100'000'000'000'000ULL;
inline constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
inline constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// 10^k rounded as asked, to a 64-bit significand; EInvalidOp beyond any power a finite
// extended value asks for.
PowerOfTen PowerOf(int k, Rounding mode);

// A positive finite value split as fraction * 2^exponent, 0.5 <= fraction < 1.
template <class F>
struct Split {
    F fraction;
    int exponent = 0;
};

template <class F>
Split<F> SplitOf(const F& a)
{
    Split<F> s{F(0), 0};
    s.fraction = extended::Frexp(a, &s.exponent);
    return s;
}

// Exact test a >= 10^n: since a is representable, it holds exactly when a is at least
// 10^n rounded up to the format.
template <class F>
bool AtLeastPowerOfTen(const Split<F>& a, int n)
{
    const PowerOfTen p = PowerOf(n, Rounding::Up);
    const int pExponent = p.exponent + 64;  // p = (significand / 2^64) * 2^pExponent
    if (a.exponent != pExponent)
        return a.exponent > pExponent;
    return extended::Ldexp(a.fraction, 64) >= F(p.significand);
}

// The E of 0.d1d2... * 10^E, d1 != 0, decided exactly.
template <class F>
int DecimalExponent(const Split<F>& a)
{
    constexpr double kLog10Of2 = 0.30102999566398119521;
    // a >= 2^(exponent - 1); the estimate is off by at most one either way.
    int e = static_cast<int>(std::floor((a.exponent - 1) * kLog10Of2)) + 1;
    while (AtLeastPowerOfTen(a, e))
        ++e;
    while (!AtLeastPowerOfTen(a, e - 1))
        --e;
    return e;
}

// Rounds a non-negative value below 2^64 to the nearest integer, ties to even, without
// depending on the dynamic rounding mode.
template <class F>
std::uint64_t RoundHalfEven(const F& v)
{
    const F whole = extended::Trunc(v);
    const F fraction = v - whole;  // exact
    std::uint64_t n = extended::ToUInt64(whole);
    if (fraction > F(0.5) || (fraction == F(0.5) && (n & 1)))
        ++n;
    return n;
}

template <class F>
std::uint64_t EighteenDigits(const Split<F>& a, int& e)
{
    // |value| * 10^(18 - E) with one rounding of the power and one of the product, as
    // the plain multiplication would do; the binary exponents are added separately so
    // that no intermediate overflows.
    const PowerOfTen p = PowerOf(18 - e, Rounding::Nearest);
    const F product = a.fraction * F(p.significand);
    std::uint64_t digits = RoundHalfEven(extended::Ldexp(product, a.exponent + p.exponent));
    if (digits >= kTenTo18) {
        const std::uint64_t tenth = digits / 10;
        const std::uint64_t rest = digits % 10;
        digits = tenth + ((rest > 5 || (rest == 5 && (tenth & 1))) ? 1 : 0);
        ++e;
    }
    return digits;
}

}  // namespace number_format_detail

template <class F>
std::string FormatGeneral(const F& value, std::string_view decimalSeparator)
{
    using namespace number_format_detail;
    [[maybe_unused]] const X87PrecisionGuard precision;
    if (value == F(0))
        return "0";
    const bool negative = value < F(0);
    const Split<F> a = SplitOf(negative ? F(-value) : value);

    int e = DecimalExponent(a);
    std::uint64_t digits = EighteenDigits(a, e);

    // Cut to 15 significant digits by the 16th alone.
    std::uint64_t kept = digits / 1000;
    if ((digits / 100) % 10 >= 5 && ++kept == kTenTo15) {
        kept = kTenTo14;
        ++e;
    }
    std::array<char, 20> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), kept).ptr;
    std::string_view significant(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    while (significant.size() > 1 && significant.back() == '0')
        significant.remove_suffix(1);

    std::string out;
    if (negative)
        out += '-';
    if (e > 15 || e < -3) {
        out += significant.front();
        if (significant.size() > 1) {
            out += decimalSeparator;
            out += significant.substr(1);
        }
        out += 'E';
        AppendDecimal(out, e - 1);
    } else if (e <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-e), '0');
        out += significant;
    } else {
        const auto whole = static_cast<std::size_t>(e);
        if (significant.size() <= whole) {
            out += significant;
            out.append(whole - significant.size(), '0');
        } else {
            out += significant.substr(0, whole);
            out += decimalSeparator;
            out += significant.substr(whole);
        }
    }
    return out;
}
