// SPDX-License-Identifier: MIT
#include "power_of_ten.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

using boost::multiprecision::cpp_int;

// The oracle: num/den rounded to 64 bits through Boost's arbitrary integers.
PowerOfTen RoundedRatio(const cpp_int& num, const cpp_int& den, Rounding mode)
{
    int shift = 66 - (static_cast<int>(msb(num)) - static_cast<int>(msb(den)));
    cpp_int q;
    cpp_int r;
    if (shift >= 0)
        divide_qr(cpp_int(num << shift), den, q, r);
    else
        divide_qr(num, cpp_int(den << -shift), q, r);
    bool sticky = !r.is_zero();
    while (msb(q) > 64) {
        sticky = sticky || bit_test(q, 0);
        q >>= 1;
        --shift;
    }
    const bool roundBit = bit_test(q, 0);
    auto m = static_cast<std::uint64_t>(q >> 1);
    int exponent = 1 - shift;
    const bool up = mode == Rounding::Up ? (roundBit || sticky) : (roundBit && (sticky || (m & 1)));
    if (up && ++m == 0) {
        m = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {m, exponent};
}

PowerOfTen Oracle(int k, Rounding mode)
{
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), k < 0 ? -k : k);
    return k >= 0 ? RoundedRatio(power, 1, mode) : RoundedRatio(1, power, mode);
}

}  // namespace

TEST_CASE("every power of ten comes out as the exact quotient rounded, both ways")
{
    // Every k near zero, where the values that the program shows lie, then a stride
    // through the whole extended range and its two ends.
    std::vector<int> ks;
    for (int k = -400; k <= 400; ++k)
        ks.push_back(k);
    for (int k = -4970; k <= 4970; k += 37)
        ks.push_back(k);
    ks.push_back(-4970);
    ks.push_back(4970);
    int mismatches = 0;
    for (const int k : ks) {
        for (const Rounding mode : {Rounding::Nearest, Rounding::Up}) {
            const PowerOfTen got = power_of_ten::Compute<power_of_ten::kWidestLimbs>(k, mode);
            const PowerOfTen want = Oracle(k, mode);
            if (got.significand != want.significand || got.exponent != want.exponent) {
                if (++mismatches <= 10)
                    FAIL_CHECK("10^" << k << std::string(mode == Rounding::Up ? " rounded up" : " rounded to nearest") << ": got "
                                     << got.significand << " * 2^" << got.exponent << ", want " << want.significand
                                     << " * 2^" << want.exponent);
            }
        }
    }
    CHECK(mismatches == 0);
    // A value of the table built while compiling, which the program reads.
    constexpr PowerOfTen tenth = power_of_ten::Compute<8>(-1, Rounding::Nearest);
    CHECK(tenth.significand == 0xCCCCCCCCCCCCCCCDULL);
    CHECK(tenth.exponent == -67);
}
