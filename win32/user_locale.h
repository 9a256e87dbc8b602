// SPDX-License-Identifier: MIT
// The decimal separator of the user's locale, as Windows reports it, for the results:
// applied to the model on the first call, a no-op on every later one.
#pragma once

void ApplyUserDecimalSeparator();
