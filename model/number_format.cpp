// SPDX-License-Identifier: MIT
#include "number_format.h"

#include "invalid_operation.h"
#include "number_format_templates.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// The powers that the common values call for are computed while compiling.
constexpr int kCachedPowers = 64;
using Table = std::array<PowerOfTen, 2 * kCachedPowers + 1>;
constexpr std::array<Table, 2> kCachedTable = [] {
    std::array<Table, 2> t{};
    for (int k = -kCachedPowers; k <= kCachedPowers; ++k) {
        t[0][k + kCachedPowers] = power_of_ten::Compute<8>(k, Rounding::Nearest);
        t[1][k + kCachedPowers] = power_of_ten::Compute<8>(k, Rounding::Up);
    }
    return t;
}();

using power_of_ten::kWidestLimbs;
using power_of_ten::kWidestPower;

}  // namespace

PowerOfTen number_format_detail::PowerOf(int k, Rounding mode)
{
    if (k >= -kCachedPowers && k <= kCachedPowers)
        return kCachedTable[mode == Rounding::Up][k + kCachedPowers];
    // Beyond the compiled table, which only values far from any the program shows reach:
    // each computed once, when first asked for. A significand of 0 is none yet.
    if (k < -kWidestPower || k > kWidestPower)
        throw EInvalidOp();  // no finite extended value asks for one (see kWidestPower)
    static std::array<std::array<PowerOfTen, 2 * kWidestPower + 1>, 2> computed{};
    PowerOfTen& power = computed[mode == Rounding::Up][static_cast<std::size_t>(k + kWidestPower)];
    if (power.significand == 0)
        power = power_of_ten::Compute<kWidestLimbs>(k, mode);
    return power;
}

void AppendDecimal(std::string& out, std::int64_t v)
{
    std::array<char, 24> buffer{};
    out.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr);
}

#if TRIANGLE_HAVE_NATIVE_EXTENDED
static_assert(std::numeric_limits<long double>::max_exponent10 + 18 < kWidestPower &&
              -std::numeric_limits<long double>::min_exponent10 + 18 + 20 < kWidestPower);
template std::string FormatGeneral<long double>(const long double&, std::string_view);
#endif
