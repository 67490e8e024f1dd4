#pragma once
// What a control's window shows, against a full paint of the control's state.
#include <QImage>
#include <string>

#include "gauge_probe.h"
#include "toolkit/controls/controls_qt.h"

// The first pixel where the window differs from a full paint of the
// control's state into a fresh image, as "x,y shown/painted"; empty when
// none does.
inline std::string FirstDifference(TWinControl* control) {
  const QImage shown = ShownImage(control);
  if (shown.isNull()) return "no window image";
  const auto dc = PaintOnce(control);
  const TDCSurface painted = GetDCSurface(dc.get());
  if (shown.width() != painted.Width || shown.height() != painted.Height) return "sizes differ";
  for (int y = 0; y < shown.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(painted.Bits + std::int64_t{y} * painted.Stride);
    for (int x = 0; x < shown.width(); ++x) {
      const std::uint32_t a = shown.pixel(x, y) & 0xFFFFFF, b = row[x] & 0xFFFFFF;
      if (a != b) return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a) + "/" + std::to_string(b);
    }
  }
  return {};
}

