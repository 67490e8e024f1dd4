// SPDX-License-Identifier: MIT
#pragma once
// What a control's window shows, against a full paint of the control's state.
#include <QImage>
#include <string>

#include "gauge_probe.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

// A full paint of the control's state: into a fresh image at ratio 1; at
// another device pixel ratio (QT_SCALE_FACTOR), the window's own repaint of
// all of it.
inline QImage FullPaint(TWinControl* control, QSize shownSize) {
  if (shownSize == QSize(control->Width(), control->Height())) {
    const auto dc = PaintOnce(control);
    const TDCSurface s = GetDCSurface(dc.get());
    return QImage(s.Bits, s.Width, s.Height, s.Stride, QImage::Format_ARGB32_Premultiplied).copy();
  }
  control->Invalidate();
  control->Update();
  return ShownImage(control);
}

// The first pixel where the window differs from a full paint of the
// control's state, as "x,y shown/painted"; empty when none does.
inline std::string FirstDifference(TWinControl* control) {
  const QImage shown = ShownImage(control);
  if (shown.isNull()) return "no window image";
  const QImage painted = FullPaint(control, shown.size());
  if (shown.size() != painted.size()) return "sizes differ";
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const std::uint32_t a = shown.pixel(x, y) & 0xFFFFFF, b = painted.pixel(x, y) & 0xFFFFFF;
      if (a != b)
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a) + "/" + std::to_string(b);
    }
  }
  return {};
}

}  // namespace orbimeter
