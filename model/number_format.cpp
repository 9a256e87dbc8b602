// SPDX-License-Identifier: MIT
#include "number_format.h"

#include "x87_precision.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <charconv>
#include <cstdint>

namespace {

using boost::multiprecision::cpp_int;

constexpr std::uint64_t kTenTo14 = 100'000'000'000'000ULL;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

enum class Rounding { Nearest, Up };

// 10^k rounded to a 64-bit significand, kept apart from its binary exponent:
// value = significand * 2^exponent, 2^63 <= significand < 2^64. Keeping the exponent
// out of the float means no power of ten in the long double range can overflow.
struct PowerOfTen {
    std::uint64_t significand = 0;
    int exponent = 0;
};

// num/den (both positive) rounded to 64 significant bits, from exact integers.
PowerOfTen RoundedRatio(const cpp_int& num, const cpp_int& den, Rounding mode)
{
    const int bits = static_cast<int>(msb(num)) - static_cast<int>(msb(den));
    int shift = 66 - bits;  // quotient gets 66 or 67 bits
    cpp_int q;
    cpp_int r;
    if (shift >= 0)
        divide_qr(cpp_int(num << shift), den, q, r);
    else
        divide_qr(num, cpp_int(den << -shift), q, r);
    bool sticky = !r.is_zero();
    while (msb(q) > 64) {  // down to 65 bits: 64 kept and one rounding bit
        sticky = sticky || bit_test(q, 0);
        q >>= 1;
        --shift;
    }
    const bool roundBit = bit_test(q, 0);
    std::uint64_t m = static_cast<std::uint64_t>(q >> 1);
    int exponent = 1 - shift;
    const bool up = mode == Rounding::Up ? (roundBit || sticky) : (roundBit && (sticky || (m & 1)));
    if (up && ++m == 0) {  // carried out of 64 bits
        m = 1ULL << 63;
        ++exponent;
    }
    return {m, exponent};
}

PowerOfTen ComputePowerOfTen(int k, Rounding mode)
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
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), k < 0 ? -k : k);
    return k > 0 ? RoundedRatio(power, 1, mode) : RoundedRatio(1, power, mode);
}

constexpr int kCachedPowers = 64;

PowerOfTen PowerOf(int k, Rounding mode)
{
    using Table = std::array<PowerOfTen, 2 * kCachedPowers + 1>;
    static const std::array<Table, 2> cache = [] {
        std::array<Table, 2> t{};
        for (int k = -kCachedPowers; k <= kCachedPowers; ++k) {
            t[0][k + kCachedPowers] = ComputePowerOfTen(k, Rounding::Nearest);
            t[1][k + kCachedPowers] = ComputePowerOfTen(k, Rounding::Up);
        }
        return t;
    }();
    if (k < -kCachedPowers || k > kCachedPowers)
        return ComputePowerOfTen(k, mode);
    return cache[mode == Rounding::Up][k + kCachedPowers];
}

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

}  // namespace

void AppendDecimal(std::string& out, std::int64_t v)
{
    std::array<char, 24> buffer{};
    out.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr);
}

template <class F>
std::string FormatGeneral(const F& value, std::string_view decimalSeparator)
{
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

template std::string FormatGeneral<BoostExtended>(const BoostExtended&, std::string_view);
#if TRIANGLE_HAVE_NATIVE_EXTENDED
template std::string FormatGeneral<long double>(const long double&, std::string_view);
#endif
