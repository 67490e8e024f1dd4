// SPDX-License-Identifier: MIT
// The item shows what the widget shows: the same gauge, drawn by the same
// code, within the anti-aliasing of a needle turned by the scene graph; and
// a needle's move renders no face.
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <cstdlib>

#include "orbimeter/OrbimeterWidget.h"
#include "quick_fixture.h"
#include "toolkit/core/scope_exit.h"

namespace orbimeter {

namespace {

// Every pixel of a has one within reach pixels in b that differs by at most
// tolerance in each channel; the count of those that have none.
int Unmatched(const QImage& a, const QImage& b, int tolerance, int reach) {
  int unmatched = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy)
        for (int dx = -reach; dx <= reach && !found; ++dx) {
          if (!b.valid(x + dx, y + dy)) continue;
          const QRgb q = b.pixel(x + dx, y + dy);
          found = std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
                  std::abs(qBlue(p) - qBlue(q)) <= tolerance;
        }
      if (!found) ++unmatched;
    }
  return unmatched;
}

struct PictureCase {
  const char* name;
  bool antialiased;
  double value;
};

class ItemPictureTest : public QuickTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ItemPictureTest, MatchesTheWidget) {
  const PictureCase& c = GetParam();
  const QByteArray settings = QByteArray(
                                  "minimum: 0; maximum: 240; caption: \"km/h\"; zones: [\"200 #ff0000\"];"
                                  " extraNeedles: [\"180 color=#ffa500 width=2\"]; antialiased: ") +
                              (c.antialiased ? "true" : "false") + "; value: " + QByteArray::number(c.value);
  // Away from the window's corner, where the scene graph's transforms add up.
  Show("Item { width: 300; height: 290; Orbimeter { objectName: \"gauge\"; x: 40; y: 30; width: 240; height: 240; " +
       settings + " } }");
  ASSERT_NE(gauge_, nullptr);
  // On a screen of another pixel ratio both draw at it (the widget's
  // pictures at a ratio are checked against larger gauges elsewhere).
  const qreal r = view_->devicePixelRatio();
  const QImage item = Frame().copy(QRectF(40 * r, 30 * r, 240 * r, 240 * r).toRect());

  OrbimeterWidget widget;
  widget.resize(240, 240);
  widget.setMinimum(0);
  widget.setMaximum(240);
  widget.setCaption("km/h");
  widget.setZones({"200 #ff0000"});
  widget.setExtraNeedles({"180 color=#ffa500 width=2"});
  widget.setAntialiased(c.antialiased);
  widget.setValue(c.value);
  QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  ASSERT_EQ(shown.size(), item.size());
  // A needle's picture is drawn pointing along the rows and turned: its
  // edges fall a little differently from a needle drawn in place, by a
  // pixel smoothed, or two where an aliased edge steps; an aliased tip,
  // rounded to a pixel before it is turned, may stand a pixel further, and
  // so may a smoothed one on the finer grid of another pixel ratio.
  const int reach = c.antialiased ? 1 : 2;
  const int tips = c.antialiased && r == 1 ? 0 : 2;
  EXPECT_LE(Unmatched(item, shown, 96, reach), tips);
  EXPECT_LE(Unmatched(shown, item, 96, reach), tips);
}

INSTANTIATE_TEST_SUITE_P(Needles, ItemPictureTest,
                         ::testing::Values(PictureCase{"AlongTheRows", true, 120}, PictureCase{"Slanted", true, 37},
                                           PictureCase{"SlantedAliased", false, 37}, PictureCase{"Steep", true, 201},
                                           PictureCase{"SteepAliased", false, 201}),
                         [](const auto& info) { return std::string(info.param.name); });

using FaceTest = QuickTest;

TEST_F(FaceTest, ANeedlesMoveRendersNoFace) {
  Show(R"(Orbimeter { width: 200; height: 200; maximum: 100
    needleList: [ OrbimeterNeedle { value: 30; color: "orange" } ] })");
  ASSERT_NE(gauge_, nullptr);
  QSignalSpy faces(gauge_, &OrbimeterItem::painted);
  const QImage before = Frame();
  for (double v : {10.0, 55.0, 90.0}) {
    gauge_->setValue(v);
    gauge_->needle(1)->setValue(100 - v);
    const QImage after = Frame();
    EXPECT_NE(after, before);
  }
  EXPECT_EQ(faces.count(), 0);
  // Something on the face is drawn anew, once.
  gauge_->setCaption("rpm");
  Frame();
  EXPECT_EQ(faces.count(), 1);
}

// Where its colours are the system's, the item takes them from the
// application's palette, in the disabled group while it is disabled.
TEST_F(FaceTest, FollowsTheApplicationsPaletteAndItsEnabledState) {
  const QPalette before = QGuiApplication::palette();
  const TScopeExit restore([&] { QGuiApplication::setPalette(before); });
  Show(R"(Orbimeter { width: 200; height: 200 })");
  ASSERT_NE(gauge_, nullptr);
  const qreal r = view_->devicePixelRatio();
  // Inside the frames, outside the dial: the gauge's own colour.
  const auto face = [&] { return QColor(Frame().pixel(QPointF(8 * r, 8 * r).toPoint())); };
  QPalette dark = before;
  dark.setColor(QPalette::Active, QPalette::Window, QColor(40, 42, 44));
  dark.setColor(QPalette::Inactive, QPalette::Window, QColor(40, 42, 44));
  dark.setColor(QPalette::Disabled, QPalette::Window, QColor(70, 60, 50));
  QGuiApplication::setPalette(dark);
  EXPECT_EQ(face(), QColor(40, 42, 44));
  gauge_->setEnabled(false);
  EXPECT_EQ(face(), QColor(70, 60, 50));
  gauge_->setEnabled(true);
  QGuiApplication::setPalette(before);
  EXPECT_EQ(face(), before.color(QPalette::Active, QPalette::Window));
}

}  // namespace

}  // namespace orbimeter
