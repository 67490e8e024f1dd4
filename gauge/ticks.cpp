// SPDX-License-Identifier: MIT
#include "gauge/ticks.h"

#include <algorithm>

#include "gauge/scale.h"
#include "toolkit/core/store.h"

namespace orbimeter {

// Keeps the look and count of one tick set and tells its scale when they change. Each setter
// limits its value where a minimum applies, stores it, and calls Changed only if the stored value
// differs.
TTicks::TTicks(TScale* Scale) : FScale(Scale) {}

void TTicks::AssignTo(TPersistent* Dest) {
  auto* dest = dynamic_cast<TTicks*>(Dest);
  if (!dest) {
    TPersistent::AssignTo(Dest);
    return;
  }
  // Going through the setters notifies the scale of dest, not this one's, once per differing
  // value.
  dest->SetColor(FColor);
  dest->SetCount(FCount);
  dest->SetLength(FLength);
  dest->SetWidth(FWidth);
}

void TTicks::Changed() {
  // A set built with a null scale just keeps its values.
  if (FScale) FScale->Changed();
}

void TTicks::SetColor(TColor Value) {
  if (StoreChanged(FColor, Value)) Changed();
}

void TTicks::SetCount(std::int32_t Value) {
  // Limited before the comparison: 0 given to a count of 1 becomes 1 and notifies nobody.
  Value = std::max(Value, 1);
  if (StoreChanged(FCount, Value)) Changed();
}

void TTicks::SetLength(std::int32_t Value) {
  Value = std::max(Value, 0);
  if (StoreChanged(FLength, Value)) Changed();
}

void TTicks::SetShape(TTickShape Value) {
  if (StoreChanged(FShape, Value)) Changed();
}

void TTicks::SetWidth(std::int32_t Value) {
  Value = std::max(Value, 1);
  if (StoreChanged(FWidth, Value)) Changed();
}

}  // namespace orbimeter
