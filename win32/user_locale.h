// SPDX-License-Identifier: MIT
// The decimal separator of the user's locale, as Windows reports it, for the results.
#pragma once

void ApplyUserDecimalSeparator();
