// SPDX-License-Identifier: MIT
#pragma once
// Binds a canvas to a device context for the length of a scope (a paint, a
// cell of a list), and lets go of it even when the drawing throws.
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

class TCanvasBinding {
 public:
  TCanvasBinding(TCanvas* canvas, HDC dc) : canvas_(canvas) { canvas_->SetHandle(dc); }
  ~TCanvasBinding() { canvas_->SetHandle(nullptr); }
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

 private:
  TCanvas* canvas_;
};

}  // namespace orbimeter
