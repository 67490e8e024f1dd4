#pragma once
// The one rounding rule for pixel coordinates: nearest integer, ties to even,
// in extended precision. Values outside the 32-bit range (and infinities)
// saturate at its ends; NaN gives 0. Never undefined behaviour.
#include <cstdint>

std::int32_t RoundPixel(long double value) noexcept;
// The same rule into 64 bits, for sums that can leave the 32-bit range.
std::int64_t Round64(long double value) noexcept;
// True when the value can be rounded to a pixel without saturating.
bool IsPixelRepresentable(long double value) noexcept;
