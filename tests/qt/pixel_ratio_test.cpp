// SPDX-License-Identifier: MIT
// The widget drawn at a device pixel ratio: a gauge at ratio R is the picture
// of the same gauge R times larger (every length of its parts scaled too),
// not an enlarged picture of the gauge at ratio 1.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

namespace {

constexpr int kWidth = 120, kHeight = 104;

// A gauge with a knob, a zone, wide ticks and a caption, sized in logical
// pixels; its lengths scaled by Scale (as the drawing at ratio Scale scales
// them).
void SetUpGauge(TOrbimeter* g, double scale, bool antiAliased, bool labels) {
  const auto px = [scale](std::int32_t v) { return ScaledLength(v, scale); };
  g->SetUseGDIPlus(antiAliased);
  g->SetBevelWidth(px(2));
  g->SetBorderWidth(px(1));
  TScale* s = g->Scale();
  s->SetWidth(px(6));
  s->SetMargin(px(4));
  s->SetTicksOffset(px(2));
  s->TicksMajor()->SetLength(px(7));
  s->TicksMajor()->SetWidth(px(2));
  s->TicksMinor()->SetLength(px(3));
  s->TicksMinor()->SetWidth(px(1));
  s->Font()->SetHeight(-px(11));
  g->Font()->SetHeight(-px(12));
  TScaleOptions options = s->Options();
  if (!labels) options.Exclude(soShowValues);
  s->SetOptions(options);
  g->SetCaption("kPa");
  TNeedle* n = g->Needles()->Items(0);
  n->SetWidth(px(3));
  n->Center()->SetRadius(px(5));
  n->SetPosition(37);
}

// The widget drawn into an image at the ratio.
QImage DrawnAt(OrbimeterWidget& w, double ratio) {
  QImage image(ScaledPixels(w.width(), ratio), ScaledPixels(w.height(), ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  w.render(&image);
  image.setDevicePixelRatio(1);
  return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return count;
}

struct TRatioCase {
  const char* name;
  double ratio;
  bool antiAliased;
};

class PixelRatioTest : public ::testing::TestWithParam<TRatioCase> {
 protected:
  void SetUp() override {
    if (!GetParam().antiAliased) return;
    loaded_ = LoadGDIPlus();
    if (!IsGDIPlusLoaded()) GTEST_SKIP() << "the drawing library is not loaded";
  }
  void TearDown() override {
    if (GetParam().antiAliased) ReleaseGDIPlus();
  }
  bool loaded_ = false;
};

// The gauge at ratio R against a gauge R times the size drawn at ratio 1:
// the same pixels on the canvas path, and within the service's anti-aliasing
// on the other (labels left out: their distance from the ticks is the one
// length a stored gauge does not hold).
TEST_P(PixelRatioTest, DrawsTheGaugeOfTheLargerSize) {
  const TRatioCase c = GetParam();
  OrbimeterWidget atRatio, larger;
  atRatio.resize(kWidth, kHeight);
  larger.resize(ScaledPixels(kWidth, c.ratio), ScaledPixels(kHeight, c.ratio));
  SetUpGauge(atRatio.gauge(), 1, c.antiAliased, false);
  SetUpGauge(larger.gauge(), c.ratio, c.antiAliased, false);
  const QImage drawn = DrawnAt(atRatio, c.ratio), expected = DrawnAt(larger, 1);
  ASSERT_EQ(drawn.size(), expected.size());
  const int differing = DifferingPixels(drawn, expected);
  if (c.antiAliased) EXPECT_LT(differing, drawn.width() * drawn.height() / 100);
  else EXPECT_EQ(differing, 0);
}

// The issue's own oracle, labels and caption included: with the contents
// scaled to the gauge's size, a gauge at ratio R is the gauge R times
// larger at ratio 1; on the canvas path to the pixel.
TEST_P(PixelRatioTest, EqualsTheLargerGaugeWithScaledContents) {
  const TRatioCase c = GetParam();
  OrbimeterWidget atRatio, larger;
  atRatio.resize(kWidth, kHeight);
  larger.resize(ScaledPixels(kWidth, c.ratio), ScaledPixels(kHeight, c.ratio));
  for (OrbimeterWidget* w : {&atRatio, &larger}) {
    SetUpGauge(w->gauge(), 1, c.antiAliased, true);
    w->setScaleContents(true);
  }
  const QImage drawn = DrawnAt(atRatio, c.ratio), expected = DrawnAt(larger, 1);
  ASSERT_EQ(drawn.size(), expected.size());
  const int differing = DifferingPixels(drawn, expected);
  if (c.antiAliased) EXPECT_LT(differing, drawn.width() * drawn.height() / 100);
  else EXPECT_EQ(differing, 0);
}

// A new ratio renders the scale image anew: ratio 1 after ratio 2 is the
// picture ratio 1 gave before.
TEST_P(PixelRatioTest, ANewRatioRendersAnew) {
  OrbimeterWidget w;
  w.resize(kWidth, kHeight);
  SetUpGauge(w.gauge(), 1, GetParam().antiAliased, true);
  const QImage first = DrawnAt(w, 1);
  DrawnAt(w, GetParam().ratio);
  EXPECT_EQ(DrawnAt(w, 1), first);
}

// With labels and caption: far from the ratio-1 picture enlarged, which is
// what a gauge that ignores the ratio shows.
TEST_P(PixelRatioTest, IsSharperThanTheEnlargedPicture) {
  const TRatioCase c = GetParam();
  OrbimeterWidget w;
  w.resize(kWidth, kHeight);
  SetUpGauge(w.gauge(), 1, c.antiAliased, true);
  const QImage drawn = DrawnAt(w, c.ratio);
  const QImage enlarged = DrawnAt(w, 1).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_GT(DifferingPixels(drawn, enlarged), drawn.width() * drawn.height() / 50);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelRatioTest,
                         ::testing::Values(TRatioCase{"Canvas1_5", 1.5, false}, TRatioCase{"Canvas2", 2, false},
                                           TRatioCase{"Canvas3", 3, false}, TRatioCase{"AntiAliased1_5", 1.5, true},
                                           TRatioCase{"AntiAliased2", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace orbimeter
