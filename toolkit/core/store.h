// SPDX-License-Identifier: MIT
#pragma once

namespace orbimeter {

// The middle of every setter: compare with the stored value, store on a
// difference, and say whether there was one (the caller then notifies):
//
//   void TTrackBar::SetPageSize(std::int32_t value) {
//     if (StoreChanged(pageSize_, value)) UpdateWidget();
//   }

template <typename T>
bool StoreChanged(T& Field, const T& Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

}  // namespace orbimeter
