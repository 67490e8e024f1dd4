// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: a toolkit colour as a Qt colour.
#include <QColor>
#include <cstdint>

#include "toolkit/core/colors.h"

namespace orbimeter {

// System colours resolved; toolkit colours are opaque.
inline QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace orbimeter
