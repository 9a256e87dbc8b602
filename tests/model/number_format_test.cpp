// SPDX-License-Identifier: MIT
#include "number_format.h"

#include "extended_types.h"
#include "fixture_tables.h"

#include <doctest/doctest.h>

#include <cmath>

TEST_CASE_TEMPLATE("FormatGeneral reproduces the reference table under both separators", F, EXTENDED_TYPES)
{
    const auto rows = fixtures::ReadTable("numbers.tsv");
    REQUIRE(rows.size() == 1795);
    int mismatches = 0;
    for (const auto& row : rows) {
        const F value = fixtures::ToFloat<F>(fixtures::ParseHexFloat(row.at(0)));
        const std::string point = FormatGeneral(value, ".");
        const std::string comma = FormatGeneral(value, ",");
        if (point != row.at(1) || comma != row.at(2)) {
            if (++mismatches <= 10)
                FAIL_CHECK(row.at(0) << ": got " << point << " / " << comma << ", want " << row.at(1) << " / " << row.at(2));
        }
    }
    CHECK(mismatches == 0);
}

struct FormatCase {
    const char* what;
    const char* decimal;  // exact decimal text of the value, read in extended precision
    const char* expected;
};

// Values given as decimal strings are rounded to the nearest extended value by Boost,
// which is how a literal would arrive.
TEST_CASE_TEMPLATE("FormatGeneral boundaries", F, EXTENDED_TYPES)
{
    const FormatCase cases[] = {
        {"zero", "0", "0"},
        {"smallest plain exponent is -3", "0.0001", "0.0001"},
        {"below it turns scientific", "0.00001", "1E-5"},
        {"scientific single digit", "0.00005", "5E-5"},
        {"scientific with fraction", "0.000012345", "1.2345E-5"},
        {"largest plain value", "999999999999999", "999999999999999"},
        {"fifteen digits at 1E15 go scientific", "1e15", "1E15"},
        {"sixteenth digit carries into 10", "9.999999999999995", "10"},
        {"sixteenth digit below five is cut", "1.000000000000004", "1"},
        {"carry out of the first digit past 1E15", "999999999999999.5", "1E15"},
        {"integer", "12345", "12345"},
        {"half", "0.5", "0.5"},
        {"negative", "-2.25", "-2.25"},
        {"negative scientific", "-1.5e-7", "-1.5E-7"},
        {"large scientific", "1.23456789012345678e20", "1.23456789012346E20"},
        {"far range, tiny", "1e-4000", "1E-4000"},
        {"far range, huge", "3e4000", "3E4000"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const F value = F(BoostExtended(c.decimal));
        CHECK(FormatGeneral(value, ".") == c.expected);
    }
}

TEST_CASE_TEMPLATE("FormatGeneral writes the separator it is given", F, EXTENDED_TYPES)
{
    const F value = F(BoostExtended("3.25"));
    CHECK(FormatGeneral(value, ",") == "3,25");
    CHECK(FormatGeneral(value, "\xd9\xab") == "3\xd9\xab" "25");  // Arabic decimal separator, two bytes in UTF-8
    CHECK(FormatGeneral(F(12), ",") == "12");  // no separator without fraction digits
    CHECK(FormatGeneral(F(BoostExtended("1234567.5")), ",") == "1234567,5");  // no thousands grouping
}

#if TRIANGLE_HAVE_NATIVE_EXTENDED
TEST_CASE("FormatGeneral agrees on both extended types over the normal exponent range")
{
    // Seeded walk over significands and exponents of the normal range.
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t mantissa = next() | 1ULL << 63;
        const int exponent = static_cast<int>(next() % 32000) - 16000 - 63;
        const long double native = std::ldexp(static_cast<long double>(mantissa), exponent) * ((next() & 1) ? -1 : 1);
        if (native == 0 || std::isinf(native))
            continue;
        const std::string a = FormatGeneral(native, ".");
        const std::string b = FormatGeneral(BoostExtended(native), ".");
        if (a != b && ++mismatches <= 10)
            FAIL_CHECK(static_cast<double>(native) << ": " << a << " vs " << b);
    }
    CHECK(mismatches == 0);
}
#endif
