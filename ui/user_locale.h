// SPDX-License-Identifier: MIT
// Takes the decimal separator for results from the user's locale.
#pragma once

void ApplyUserDecimalSeparator();
