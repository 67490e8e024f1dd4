// SPDX-License-Identifier: MIT
#pragma once
// Values at the edges that many gauge tests feed in.
#include <cstdint>
#include <limits>

namespace orbimeter {

inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
inline constexpr long double kInf = std::numeric_limits<long double>::infinity();

}  // namespace orbimeter
