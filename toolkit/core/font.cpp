// SPDX-License-Identifier: MIT
#include "toolkit/core/font.h"

#include <cstdint>

#include "toolkit/core/rounding.h"

namespace orbimeter {

// Keeps a font's properties and reports real changes: each setter compares first and, on a
// difference, stores the value and calls Changed, which raises OnChange. Size has no field of its
// own; it is computed from the height with the sign flipped, so SetSize goes through SetHeight.
TFont::TFont() = default;

void TFont::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TFont*>(Source)) {
    if (other == this) return;
    name_ = other->name_;
    height_ = other->height_;
    style_ = other->style_;
    color_ = other->color_;
    charset_ = other->charset_;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TFont::SetName(const std::string& value) {
  if (value == name_) return;
  name_ = value;
  Changed();
}

void TFont::SetHeight(std::int32_t value) {
  if (value == height_) return;
  height_ = value;
  Changed();
}

// Rounded half away from zero, as the classic MulDiv does; 64 bits so that
// no height overflows.
static std::int32_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t p = a * b;
  const std::int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return SaturateInt32(q);
}

// The default height of -11 gives 11 * 72 / 96 = 8.25, so 8 points; setting 8 points gives -10.67,
// stored as -11 again.
std::int32_t TFont::Size() const { return MulDiv(-std::int64_t{height_}, 72, ScreenPixelsPerInch); }

void TFont::SetSize(std::int32_t value) { SetHeight(MulDiv(-std::int64_t{value}, ScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == charset_) return;
  charset_ = value;
  Changed();
}

void TFont::Changed() { OnChange(this); }

}  // namespace orbimeter
