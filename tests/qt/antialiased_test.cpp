// SPDX-License-Identifier: MIT
// Anti-aliased drawing in a Qt program that starts no drawing service: the
// gauge starts it when it first needs it, draws through the canvas where the
// library is missing, and leaves a program that started the service in charge.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"

namespace orbimeter {

namespace {

void StopEveryLoad() {
  StopGdiPlusOnDemand();
  while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
}

bool LibraryPresent() {
  const bool present = LoadGDIPlus();
  ReleaseGDIPlus();
  return present;
}

int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Each test starts with the service stopped. None stops it at its end: what
// a gauge started is left for the application's end to stop (checked in main).
class AntialiasedTest : public ::testing::Test {
 protected:
  void SetUp() override { StopEveryLoad(); }

  static QImage Drawn(OrbimeterWidget& w) { return w.grab().toImage(); }
};

enum class TSwitch { Property, Gauge };

class AntialiasedSwitchTest : public AntialiasedTest, public ::testing::WithParamInterface<TSwitch> {
 protected:
  // Through the widget's property, or through the gauge directly.
  static void SwitchOn(OrbimeterWidget& w) {
    if (GetParam() == TSwitch::Property) w.setAntialiased(true);
    else w.gauge()->SetUseGDIPlus(true);
  }
};

TEST_P(AntialiasedSwitchTest, StartsTheServiceWhenFirstNeeded) {
  if (!LibraryPresent()) GTEST_SKIP() << "libcairo.so.2 is not installed";
  OrbimeterWidget canvas, smooth;
  const QImage plain = Drawn(canvas);
  EXPECT_FALSE(IsGDIPlusLoaded());
  SwitchOn(smooth);
  const QImage drawn = Drawn(smooth);
  EXPECT_TRUE(IsGDIPlusLoaded());
  EXPECT_EQ(GdiplusStartupCount(), 1);
  // Anti-aliased edges blend into many more shades than the canvas draws.
  EXPECT_GT(Colours(drawn), 2 * Colours(plain));
}

TEST_P(AntialiasedSwitchTest, WithoutTheLibraryDrawsAsTheCanvasDoes) {
  ASSERT_FALSE(LoadGDIPlus("liborbimeter-no-such-library.so.0"));
  OrbimeterWidget canvas, smooth;
  SwitchOn(smooth);
  EXPECT_TRUE(smooth.gauge()->UseGDIPlus());
  EXPECT_EQ(Drawn(smooth), Drawn(canvas));
  EXPECT_FALSE(IsGDIPlusLoaded());
  StopEveryLoad();
}

INSTANTIATE_TEST_SUITE_P(Switches, AntialiasedSwitchTest, ::testing::Values(TSwitch::Property, TSwitch::Gauge),
                         [](const auto& info) { return info.param == TSwitch::Property ? "Property" : "Gauge"; });

TEST_F(AntialiasedTest, AProgramThatStartedTheServiceStaysInCharge) {
  {
    const TGdiPlusSession program;
    const bool loaded = IsGDIPlusLoaded();
    OrbimeterWidget w;
    w.setAntialiased(true);
    w.grab();
    EXPECT_EQ(GDIPlusLoadCount(), 1);
    EXPECT_EQ(GdiplusStartupCount(), loaded ? 1 : 0);
  }
  // Its end is the service's end; a gauge that needs it later starts it anew.
  EXPECT_EQ(GDIPlusLoadCount(), 0);
  EXPECT_EQ(GdiplusStartupCount(), 0);
  if (!LibraryPresent()) return;
  OrbimeterWidget later;
  later.setAntialiased(true);
  EXPECT_TRUE(IsGDIPlusLoaded());
}

}  // namespace

}  // namespace orbimeter
