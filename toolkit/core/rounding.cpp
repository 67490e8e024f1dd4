// SPDX-License-Identifier: MIT
#include "toolkit/core/rounding.h"

#include <cmath>
#include <limits>

namespace orbimeter {

namespace {

template <typename Int>
Int RoundSaturating(long double value) noexcept {
  if (std::isnan(value)) return 0;
  // rint, not nearbyint: the same result under the default mode (ties to
  // even) without saving and restoring the floating-point environment.
  const long double r = std::rint(value);
  if (r <= static_cast<long double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (r >= static_cast<long double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}

}  // namespace

std::int32_t RoundPixel(long double value) noexcept { return RoundSaturating<std::int32_t>(value); }
std::int64_t Round64(long double value) noexcept { return RoundSaturating<std::int64_t>(value); }

bool IsPixelRepresentable(long double value) noexcept {
  return std::isfinite(value) && std::fabs(value) < 2147483647.0L;
}

}  // namespace orbimeter
