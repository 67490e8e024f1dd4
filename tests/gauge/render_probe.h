// SPDX-License-Identifier: MIT
#pragma once
// Rendering probes for the gauge: a 250 × 250 gauge without frames on a white
// face (so image and control coordinates agree), painted on the path the test
// parameter names, and pixels looked up at positions from the dial layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/geometry.h"
#include "gauge/layout.h"
#include "gauge_probe.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

// Anti-aliased edges blend: near a colour means within a margin per channel.
inline bool Near(std::uint32_t rgb, TColor color, int margin = 60) {
  const std::uint32_t want = ColorToRGB(color);
  return std::abs(int(GetRValue(rgb)) - int(GetRValue(want))) <= margin &&
         std::abs(int(GetGValue(rgb)) - int(GetGValue(want))) <= margin &&
         std::abs(int(GetBValue(rgb)) - int(GetBValue(want))) <= margin;
}
inline bool Dark(std::uint32_t rgb) { return GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb) < 3 * 128; }

enum class TPath { Canvas, AntiAliased };

inline void PrintTo(TPath path, std::ostream* os) { *os << (path == TPath::Canvas ? "Canvas" : "AntiAliased"); }

inline std::string PathName(const ::testing::TestParamInfo<TPath>& info) {
  return ::testing::PrintToString(info.param);
}

class RenderTest : public ::testing::TestWithParam<TPath> {
 protected:
  static constexpr std::int32_t kSize = 250;

  void SetUp() override {
    loaded_ = LoadGDIPlus();
    if (GetParam() == TPath::AntiAliased && !loaded_) GTEST_SKIP() << "the drawing library is not loaded";
    Reset();
  }
  // A fresh gauge on the test's path; table cases start from here.
  void Reset() {
    gauge = std::make_unique<TOrbimeter>(nullptr);
    gauge->SetBounds(0, 0, kSize, kSize);
    gauge->SetBevelOuter(bvNone);
    gauge->SetColor(clWhite);
    gauge->SetUseGDIPlus(GetParam() == TPath::AntiAliased);
    gauge->Needles()->Clear();
    scale = gauge->Scale();
    scale->Font()->SetColor(clBlack);
  }
  void TearDown() override {
    gauge.reset();
    ReleaseGDIPlus();
  }

  bool AntiAliased() const { return GetParam() == TPath::AntiAliased; }

  TDialLayout Layout() const {
    return ComputeDialLayout(kSize, kSize,
                             {scale->Width(), scale->Margin(), scale->Angle(), scale->AngleOffset(), scale->Align()});
  }
  void Paint() { dc = PaintOnce(gauge.get()); }
  std::uint32_t At(long double x, long double y) const {
    return GetPixel(dc.get(), static_cast<std::int32_t>(std::lround(static_cast<double>(x))),
                    static_cast<std::int32_t>(std::lround(static_cast<double>(y))));
  }
  // The pixel at distance r from the dial centre, at the angle of value v.
  std::uint32_t AtValue(long double v, long double r) const {
    const TDialLayout l = Layout();
    const long double angle =
        ValueToAngle(v, scale->Min(), scale->Max(), scale->Angle(), scale->Direction(), l.StartAngle);
    const TPointX p = PointAt(l.CenterX, l.CenterY, r, angle);
    return At(p.X, p.Y);
  }
  std::uint32_t AtAngle(long double angle, long double r) const {
    const TDialLayout l = Layout();
    const TPointX p = PointAt(l.CenterX, l.CenterY, r, angle);
    return At(p.X, p.Y);
  }

  std::unique_ptr<TOrbimeter> gauge;
  TScale* scale = nullptr;
  std::unique_ptr<TDeviceContext> dc;

 private:
  bool loaded_ = false;
};

#define INSTANTIATE_BOTH_PATHS(Suite) \
  INSTANTIATE_TEST_SUITE_P(Paths, Suite, ::testing::Values(TPath::Canvas, TPath::AntiAliased), PathName)

}  // namespace orbimeter
