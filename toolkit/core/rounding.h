// SPDX-License-Identifier: MIT
#pragma once
// The one rounding rule for pixel coordinates: nearest integer, ties to even,
// in extended precision. Values outside the 32-bit range (and infinities)
// saturate at its ends; NaN gives 0. Never undefined behaviour.
#include <cstdint>

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

std::int32_t RoundPixel(long double value) noexcept;
// The same rule into 64 bits, for sums that can leave the 32-bit range.
std::int64_t Round64(long double value) noexcept;
// True when the value can be rounded to a pixel without saturating.
bool IsPixelRepresentable(long double value) noexcept;
// A 64-bit quantity brought into 32 bits by saturation.
constexpr std::int32_t SaturateInt32(std::int64_t value) noexcept {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(value);
}

}  // namespace orbimeter
#pragma GCC visibility pop
