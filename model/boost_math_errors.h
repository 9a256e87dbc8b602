// SPDX-License-Identifier: MIT
// How Boost.Math reports an error inside the extended arithmetic. Its default throws
// an exception whose message it formats through a stringstream, which alone brings the
// C++ library's locale and iostream into every program, the page's WebAssembly most
// of all. The model's compile definitions set every error to be reported without a
// message: a rounding error (a value that an integer cannot hold) throws the model's
// one arithmetic failure, as the x87 reports it; the others, which the model's
// arithmetic never reaches, set errno.
#pragma once

#include "invalid_operation.h"

namespace boost::math::policies {

template <class T, class TargetType>
T user_rounding_error(const char*, const char*, const T&, const TargetType&)
{
    throw EInvalidOp();
}

}  // namespace boost::math::policies
