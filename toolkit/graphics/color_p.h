// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: a toolkit colour as a Qt colour; the one place
// the toolkit converts them.
#include <QColor>
#include <cstdint>

#include "toolkit/core/colors.h"

namespace orbimeter {

// An RGB value as ColorToRGB gives it (red in the low byte), opaque.
inline QRgb RGBToQRgb(std::uint32_t rgb) { return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

// System colours resolved; toolkit colours are opaque.
inline QRgb ToQRgb(TColor color) { return RGBToQRgb(ColorToRGB(color)); }
inline QColor ToQColor(TColor color) { return QColor::fromRgb(ToQRgb(color)); }

}  // namespace orbimeter
