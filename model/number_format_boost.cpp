// SPDX-License-Identifier: MIT
// The number format of the software extended type.
#include "boost_extended.h"
#include "number_format_templates.h"

#include <limits>

using power_of_ten::kWidestPower;
static_assert(std::numeric_limits<BoostExtended>::max_exponent10 + 18 < kWidestPower &&
              -std::numeric_limits<BoostExtended>::min_exponent10 + 18 + 20 < kWidestPower);

template std::string FormatGeneral<BoostExtended>(const BoostExtended&, std::string_view);
