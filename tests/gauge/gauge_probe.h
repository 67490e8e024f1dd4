// SPDX-License-Identifier: MIT
#pragma once
// Helpers shared by the gauge tests: a gauge that counts its repaint
// requests, painting into a memory device context, and zone order as letters.
#include <memory>
#include <string>
#include <vector>

#include "gauge/orbimeter.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

class TProbeGauge : public TOrbimeter {
 public:
  using TOrbimeter::TOrbimeter;
  void Invalidate() override {
    ++Invalidations;
    TOrbimeter::Invalidate();
  }
  void InvalidateNeedle(TNeedle* Needle) override {
    ++Invalidations;
    TOrbimeter::InvalidateNeedle(Needle);
  }
  int Invalidations = 0;
};

// Paints the gauge once at the top-left corner of a fresh memory context.
inline std::unique_ptr<TDeviceContext> PaintOnce(TWinControl* control) {
  auto dc = CreateMemoryDC(std::max(control->Width(), 1), std::max(control->Height(), 1));
  control->PaintTo(dc.get(), 0, 0);
  return dc;
}

// Zones are told apart by their colour, 'A', 'B' …; the order as a string.
inline std::string ZoneOrder(const TZones* zones) {
  std::string order;
  for (int i = 0; i < zones->Count(); ++i) order += static_cast<char>(zones->Items(i)->Color());
  return order;
}

// One line per zone event: "exit 0", "enter 2".
struct ZoneLog {
  std::vector<std::string> Lines;
  void Attach(TCustomOrbimeter* gauge) {
    gauge->OnNeedleZoneExit =
        TNeedleZoneEvent([this](TObject*, std::int32_t n, std::int32_t z) { Lines.push_back(Line("exit", n, z)); });
    gauge->OnNeedleZoneEnter =
        TNeedleZoneEvent([this](TObject*, std::int32_t n, std::int32_t z) { Lines.push_back(Line("enter", n, z)); });
  }
  std::vector<std::string> Take() { return std::exchange(Lines, {}); }
  static std::string Line(const char* what, std::int32_t n, std::int32_t z) {
    return std::string(what) + (n ? " n" + std::to_string(n) : std::string()) + " " + std::to_string(z);
  }
};

}  // namespace orbimeter
