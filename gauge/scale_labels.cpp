// SPDX-License-Identifier: MIT
// The value labels' step and text around the number.
#include <algorithm>
#include <cmath>
#include <limits>

#include "gauge/scale.h"
#include "toolkit/core/store.h"

namespace orbimeter {

void TScale::SetLabelStep(long double Value) {
  if (!std::isfinite(Value) || Value < 0) Value = 0;
  if (StoreChanged(FLabelStep, Value)) Changed();
}

void TScale::SetLabelPrefix(const std::string& Value) {
  if (StoreChanged(FLabelPrefix, Value)) Changed();
}

void TScale::SetLabelSuffix(const std::string& Value) {
  if (StoreChanged(FLabelSuffix, Value)) Changed();
}

std::int64_t TScale::MajorIntervals() const {
  if (FLabelStep <= 0) return FTicksMajor->Count();
  const long double steps = std::nearbyint(Range() / FLabelStep);
  // A step far below the range would ask for more marks than a count holds.
  constexpr long double most = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int64_t>(std::clamp(steps, 1.0L, most));
}

}  // namespace orbimeter
