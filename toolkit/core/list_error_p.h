// SPDX-License-Identifier: MIT
#pragma once
// The error every indexed list of the toolkit raises for an index outside
// 0..Count-1.
#include <string>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

[[noreturn]] inline void ListIndexError(int Index) {
  throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

}  // namespace orbimeter
