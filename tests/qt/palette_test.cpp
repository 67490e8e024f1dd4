// SPDX-License-Identifier: MIT
// The widget's gauge in the palette's colours where its colours are left at
// their defaults: face, bevels, ticks and needle, in the group the widget's
// state asks for; explicit colours stay as set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <functional>

#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"

namespace orbimeter {

namespace {

// Colours that no default draws in, one per role.
const QColor kWindow(0x20, 0x30, 0x40), kText(0xE0, 0xD0, 0x10), kLight(0x70, 0x90, 0xB0), kDark(0x08, 0x10, 0x18),
    kDisabledWindow(0x50, 0x50, 0x50), kDisabledText(0x90, 0x88, 0x80), kDisabledLight(0x66, 0x66, 0x66),
    kDisabledDark(0x22, 0x22, 0x22);

// Active and Inactive get the same four colours, so a test that uses this palette does not depend
// on whether its window is active. Roles not set here keep what a default-constructed palette
// gives them.
QPalette DarkPalette() {
  QPalette p;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, kWindow);
    p.setColor(g, QPalette::WindowText, kText);
    p.setColor(g, QPalette::Light, kLight);
    p.setColor(g, QPalette::Dark, kDark);
  }
  // Disabled differs from the other groups in all four roles, so a gauge that read the wrong group
  // would show it in every sample.
  p.setColor(QPalette::Disabled, QPalette::Window, kDisabledWindow);
  p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
  p.setColor(QPalette::Disabled, QPalette::Light, kDisabledLight);
  p.setColor(QPalette::Disabled, QPalette::Dark, kDisabledDark);
  return p;
}

// The order of the fields matters: Sampled and the expected values fill them by position.
struct TSample {
  QColor face, highlight, shadow, needle;
};

// `expected` is a function because the cases are built in InitGoogleTest, which main calls before
// the application is made; QApplication::palette() is read only once the test runs.
struct TPaletteCase {
  const char* name;
  std::function<void(OrbimeterWidget&)> set;
  std::function<TSample()> expected;
};

class PaletteTest : public ::testing::TestWithParam<TPaletteCase> {};

// The pixels of four parts: the face inside the frame, the outer bevel's
// top-left and bottom-right pixels, and the needle halfway along (it points
// straight up at the middle of the scale).
TSample Sampled(OrbimeterWidget& w) {
  const QImage shown = Shown(&w);
  TOrbimeter* g = w.gauge();
  const TRect dial = g->DialRect();
  const TDialLayout layout = g->DialLayout(dial);
  // The layout's centre is relative to the dial's rectangle, hence the added Left and Top.
  const int cx = dial.Left + layout.CenterX, cy = dial.Top + layout.CenterY;
  // (3, 3) is in a corner, outside the round dial. y grows downwards, so subtracting half the
  // radius goes up from the centre along the needle.
  return {shown.pixelColor(3, 3), shown.pixelColor(0, 0), shown.pixelColor(w.width() - 1, w.height() - 1),
          shown.pixelColor(cx, cy - layout.Radius / 2)};
}

TEST_P(PaletteTest, DefaultColoursFollowThePalette) {
  OrbimeterWidget w;
  w.resize(160, 160);
  w.gauge()->Scale()->SetOptions({});  // nothing on the face but the needle
  w.gauge()->Needles()->Items(0)->SetWidth(3);
  // 50 is the middle of the default range 0 to 100, which turns the needle to where Sampled looks
  // for it.
  w.setValue(50);
  GetParam().set(w);
  w.show();
  const TSample got = Sampled(w), want = GetParam().expected();
  // rgb() compares 8 bits per channel, the precision of the pixels read back.
  EXPECT_EQ(got.face.rgb(), want.face.rgb()) << "face";
  EXPECT_EQ(got.highlight.rgb(), want.highlight.rgb()) << "highlight";
  EXPECT_EQ(got.shadow.rgb(), want.shadow.rgb()) << "shadow";
  EXPECT_EQ(got.needle.rgb(), want.needle.rgb()) << "needle";
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteTest,
    ::testing::Values(TPaletteCase{"Light", [](OrbimeterWidget& w) { w.setPalette(QApplication::palette()); },
                                   [] {
                                     const QPalette p = QApplication::palette();
                                     // The test shows the widget without activating its window, so
                                     // the Inactive group is expected.
                                     const auto g = QPalette::Inactive;
                                     return TSample{p.color(g, QPalette::Window), p.color(g, QPalette::Light),
                                                    p.color(g, QPalette::Dark), p.color(g, QPalette::WindowText)};
                                   }},
                      TPaletteCase{"Dark", [](OrbimeterWidget& w) { w.setPalette(DarkPalette()); },
                                   [] {
                                     return TSample{kWindow, kLight, kDark, kText};
                                   }},
                      TPaletteCase{"Disabled",
                                   [](OrbimeterWidget& w) {
                                     w.setPalette(DarkPalette());
                                     w.setEnabled(false);
                                   },
                                   [] {
                                     return TSample{kDisabledWindow, kDisabledLight, kDisabledDark, kDisabledText};
                                   }},
                      TPaletteCase{"ExplicitColoursStay",
                                   [](OrbimeterWidget& w) {
                                     // Set before the palette, so a palette change that overwrote
                                     // explicit colours would fail here. The bevels have no
                                     // explicit colour and still follow the palette.
                                     w.gauge()->SetColor(clYellow);
                                     w.gauge()->Needles()->Items(0)->SetColor(clRed);
                                     w.setPalette(DarkPalette());
                                   },
                                   [] {
                                     return TSample{Qt::yellow, kLight, kDark, Qt::red};
                                   }},
                      TPaletteCase{
                          "StyleSheet",
                          [](OrbimeterWidget& w) { w.setStyleSheet("background-color: #203040; color: #e0d010"); },
                          [] {
                            // The sheet's two colours are kWindow and kText in hex. It says
                            // nothing of the bevels, which keep the application palette's Light
                            // and Dark.
                            const QPalette p = QApplication::palette();
                            return TSample{kWindow, p.color(QPalette::Inactive, QPalette::Light),
                                           p.color(QPalette::Inactive, QPalette::Dark), kText};
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// A palette set after the gauge was shown repaints it.
TEST(PaletteChange, RepaintsTheShownGauge) {
  OrbimeterWidget w;
  w.resize(120, 120);
  w.show();
  // Without this check, a face that already had the colour would let the wait below succeed with
  // no repaint.
  ASSERT_NE(Shown(&w).pixelColor(3, 3), kWindow);
  w.setPalette(DarkPalette());
  EXPECT_TRUE(WaitFor([&] { return Shown(&w).pixelColor(3, 3) == kWindow; }));
}

}  // namespace

}  // namespace orbimeter
