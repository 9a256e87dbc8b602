// SPDX-License-Identifier: MIT
// Differential fuzzing of the number format: raw bytes read as an x87 extended value
// (any finite exponent), formatted on long double and on the software type. Any
// difference, or any sanitizer report, is a crash.
#include "boost_extended.h"
#include "number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    const int exponent = signAndExponent & 0x7FFF;
    if (exponent == 0x7FFF)
        return 0;  // infinities and NaNs never reach the format
    if (exponent != 0)
        mantissa |= 1ULL << 63;  // a normal value has its integer bit set
    long double value = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    if (signAndExponent & 0x8000)
        value = -value;
    const BoostExtended software(value);
    if (software.convert_to<long double>() != value)
        return 0;  // below the software type's range: it has no subnormals
    for (const char* separator : {".", ",", "\xd9\xab"}) {
        const std::string a = FormatGeneral(value, separator);
        const std::string b = FormatGeneral(software, separator);
        if (a != b) {
            std::fprintf(stderr, "%La: long double %s, software %s\n", value, a.c_str(), b.c_str());
            std::abort();
        }
    }
    return 0;
}
