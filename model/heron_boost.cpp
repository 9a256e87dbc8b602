// SPDX-License-Identifier: MIT
// Heron's arithmetic in the software extended type.
#include "boost_extended.h"
#include "heron_templates.h"

template double SideLength<BoostExtended>(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template BoostExtended MeasurePerimeter<BoostExtended>(TTriangleState&);
template BoostExtended MeasureArea<BoostExtended>(TTriangleState&);
