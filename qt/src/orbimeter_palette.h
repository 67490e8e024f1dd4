// SPDX-License-Identifier: MIT
#pragma once
// A gauge in a Qt front end follows the platform's look: the system colours
// its default colours are made of come from the front end's palette.
#include <QPalette>

#include "orbimeter_private_export.h"
#include "toolkit/core/colors.h"

namespace orbimeter {
class TCustomOrbimeter;
}  // namespace orbimeter

struct ORBIMETER_PRIVATE_EXPORT OrbimeterPalette {
  // The system colours of a palette's group (active, inactive or disabled):
  // the face from Window, text from WindowText, bevels from Light, Dark,
  // Shadow and Midlight, and so on; colours with no counterpart in the
  // palette keep their classic values.
  static orbimeter::TSystemColorTable SystemColors(const QPalette& palette, QPalette::ColorGroup group);

  // Gives a new gauge of a front end system colours where its classic
  // defaults are plain black (ticks, the first needle), which draw the same
  // in the classic table and follow the palette's text colour in a front end.
  static void UseSystemColors(orbimeter::TCustomOrbimeter& gauge);
};
