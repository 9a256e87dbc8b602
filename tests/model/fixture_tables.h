// SPDX-License-Identifier: MIT
// Reading the reference tables: tab-separated rows, '#' lines are comments, values in
// C hexadecimal float form parsed here by hand so that no locale and no library
// conversion can touch a bit.
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boost_extended.h"
#include "extended.h"

namespace fixtures {

using Row = std::vector<std::string>;

inline std::vector<Row> ReadTable(const std::string& name)
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name);
    if (!in)
        throw std::runtime_error("cannot open test table " + name);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        Row row;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            row.push_back(line.substr(start, tab - start));
        row.push_back(line.substr(start));
        rows.push_back(std::move(row));
    }
    return rows;
}

// value = (negative ? -1 : 1) * mantissa * 2^exponent, exactly.
struct HexFloat {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

inline HexFloat ParseHexFloat(std::string_view text)
{
    HexFloat h;
    if (!text.empty() && text.front() == '-') {
        h.negative = true;
        text.remove_prefix(1);
    }
    if (text.substr(0, 2) != "0x")
        throw std::invalid_argument("not a hexadecimal float: " + std::string(text));
    text.remove_prefix(2);
    bool fraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'p'; ++i) {
        const char c = text[i];
        if (c == '.') {
            fraction = true;
            continue;
        }
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (h.mantissa >> 60)
            throw std::invalid_argument("more than 64 significant bits: " + std::string(text));
        h.mantissa = h.mantissa << 4 | static_cast<std::uint64_t>(digit);
        if (fraction)
            h.exponent -= 4;
    }
    if (i < text.size())
        h.exponent += std::stoi(std::string(text.substr(i + 1)));
    return h;
}

template <class F>
F ToFloat(const HexFloat& h)
{
    const F magnitude = extended::Ldexp(F(h.mantissa), h.exponent);
    return h.negative ? F(-magnitude) : magnitude;
}

inline double ToDouble(std::string_view text)
{
    // Stored sides have at most 53 significant bits, so this is exact.
    return extended::ToDouble(ToFloat<BoostExtended>(ParseHexFloat(text)));
}

}  // namespace fixtures
