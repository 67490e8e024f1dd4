// SPDX-License-Identifier: MIT
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

TPen::~TPen() { DropHandle(); }

void TPen::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TPen*>(Source)) {
    if (other == this) return;
    // A handle has one owner; the copy draws the same geometric pen without
    // owning the original's handle.
    DropHandle();
    color_ = other->color_;
    width_ = other->width_;
    style_ = other->style_;
    ext_ = other->ext_;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// A new colour, width or style replaces a geometric pen even when the value
// is the one already stored, since the pen drew with the handle's values.
void TPen::SetColor(TColor value) {
  if (!DropHandle() && value == color_) return;
  color_ = value;
  Changed();
}

void TPen::SetWidth(std::int32_t value) {
  value = value < 0 ? 0 : value;
  if (!DropHandle() && value == width_) return;
  width_ = value;
  Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (!DropHandle() && value == style_) return;
  style_ = value;
  Changed();
}

void TPen::SetHandle(HPEN value) {
  if (value == handle_) return;
  DropHandle();
  handle_ = value;
  if (value) ext_ = *value;
  Changed();
}

bool TPen::DropHandle() {
  const bool had = ext_.has_value();
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
  ext_.reset();
  return had;
}

void TBrush::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TBrush*>(Source)) {
    if (other == this) return;
    color_ = other->color_;
    style_ = other->style_;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TBrush::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}

}  // namespace orbimeter
