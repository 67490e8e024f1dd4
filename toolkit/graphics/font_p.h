// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: a toolkit font as a Qt font.
#include <QFont>

#include "toolkit/core/font.h"

namespace orbimeter {

// Name (resolved by fontconfig), style and pixel height: a negative Height
// is the character height, a positive one the whole cell. Needs the Qt
// application (it measures).
QFont ToQFont(const TFont& Font);

}  // namespace orbimeter
