// SPDX-License-Identifier: MIT
// The widget among other Qt widgets: the layout's geometry reaches the gauge,
// every pixel of the widget is the gauge's, and Qt's ownership works in
// either order of deletion.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

namespace {

// A colour no part of the dial is drawn in: what shows it is the gauge's
// background.
constexpr TColor kBackground = 0x00408012;

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* row = new QHBoxLayout(&window);
    for (auto*& g : gauges) {
      g = new OrbimeterWidget;
      g->gauge()->SetColor(kBackground);
      row->addWidget(g);
    }
    window.show();
  }

  // The gauge covers its widget and paints it: its bounds are the widget's,
  // its window fills the widget, and the corners (outside the round dial,
  // inside the bevel) show its background.
  static void ExpectFilled(OrbimeterWidget* w) {
    SCOPED_TRACE(testing::Message() << "widget " << w->width() << "x" << w->height());
    TOrbimeter* g = w->gauge();
    EXPECT_EQ(g->BoundsRect(), (TRect{0, 0, w->width(), w->height()}));
    QWidget* inner = WidgetOf(g);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parentWidget(), w);
    EXPECT_EQ(inner->geometry(), w->rect());
    const QImage shown = Shown(w);
    const int right = shown.width() - 4, bottom = shown.height() - 4;
    for (QPoint p : {QPoint(3, 3), QPoint(right, 3), QPoint(3, bottom), QPoint(right, bottom)})
      EXPECT_EQ(shown.pixelColor(p), AsQColor(kBackground)) << p.x() << "," << p.y();
  }

  QWidget window;
  OrbimeterWidget* gauges[2] = {};
};

TEST_F(LayoutTest, GaugesFollowTheLayoutAsTheWindowIsResized) {
  struct Size {
    int width, height;
  };
  for (Size s : {Size{420, 220}, Size{700, 300}, Size{260, 400}, Size{500, 500}}) {
    window.resize(s.width, s.height);
    ASSERT_TRUE(WaitFor([&] { return window.size() == QSize(s.width, s.height); }));
    QCoreApplication::processEvents();
    for (OrbimeterWidget* g : gauges) ExpectFilled(g);
  }
}

TEST_F(LayoutTest, HidingOneGivesTheOtherItsRoom) {
  window.resize(600, 300);
  ASSERT_TRUE(WaitFor([&] { return window.size() == QSize(600, 300); }));
  QCoreApplication::processEvents();
  const int shared = gauges[1]->width();

  gauges[0]->hide();
  ASSERT_TRUE(WaitFor([&] { return gauges[1]->width() > shared; }));
  EXPECT_FALSE(gauges[0]->gauge()->Showing());
  ExpectFilled(gauges[1]);

  gauges[0]->show();
  ASSERT_TRUE(WaitFor([&] { return gauges[1]->width() == shared; }));
  EXPECT_TRUE(gauges[0]->gauge()->Showing());
  for (OrbimeterWidget* g : gauges) ExpectFilled(g);
}

TEST(LayoutHintTest, ADialAsksForASquareAndStartsAsTheGaugesSize) {
  OrbimeterWidget alone;
  EXPECT_EQ(alone.size(), QSize(200, 200));
  EXPECT_EQ(alone.gauge()->BoundsRect(), (TRect{0, 0, 200, 200}));

  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  auto* g = new OrbimeterWidget;
  column->addWidget(g);
  EXPECT_EQ(column->sizeHint(), QSize(200, 200));
  EXPECT_EQ(column->heightForWidth(300), 300);
}

TEST(WindowTest, TheGaugesWindowIsNeverATopLevelOne) {
  OrbimeterWidget w;  // not shown, in no layout
  QWidget* inner = WidgetOf(w.gauge());
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->isWindow());
  EXPECT_FALSE(inner->isVisible());
  // Made again (a new border style recreates it), it stays inside.
  w.gauge()->SetBorderStyle(bsSingle);
  EXPECT_EQ(WidgetOf(w.gauge())->parentWidget(), &w);
}

// Which goes first: the Qt parent, the widget, or the gauge's window alone
// (deleted by a program that deletes every child widget it finds).
enum class TFirst { Parent, Widget, GaugeWindow };

class DeletionTest : public ::testing::TestWithParam<TFirst> {};

TEST_P(DeletionTest, NothingDanglesWhicheverGoesFirst) {
  auto parent = std::make_unique<QWidget>();
  auto* column = new QVBoxLayout(parent.get());
  QPointer<OrbimeterWidget> w = new OrbimeterWidget;
  column->addWidget(w);
  parent->show();
  w->setValue(40);
  QCoreApplication::processEvents();

  switch (GetParam()) {
    case TFirst::Parent:
      parent.reset();
      EXPECT_TRUE(w.isNull());
      return;
    case TFirst::Widget:
      delete w.data();
      EXPECT_TRUE(w.isNull());
      parent->resize(320, 240);
      QCoreApplication::processEvents();
      EXPECT_EQ(column->count(), 0);
      return;
    case TFirst::GaugeWindow:
      delete WidgetOf(w->gauge());
      EXPECT_FALSE(w->gauge()->HandleAllocated());
      // The gauge is still reached, and goes with its widget later.
      w->setValue(70);
      w->gauge()->Invalidate();
      parent->resize(320, 240);
      QCoreApplication::processEvents();
      EXPECT_EQ(w->value(), 70);
      parent.reset();
      EXPECT_TRUE(w.isNull());
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, DeletionTest, ::testing::Values(TFirst::Parent, TFirst::Widget, TFirst::GaugeWindow),
                         [](const auto& info) {
                           switch (info.param) {
                             case TFirst::Parent: return "ParentFirst";
                             case TFirst::Widget: return "WidgetFirst";
                             default: return "GaugeWindowFirst";
                           }
                         });

// scaleContents changes the minimum size the widget asks for: its layout
// learns of it at once, not at the next resize.
TEST_F(LayoutTest, ScaleContentsReachesTheLayoutsMinimum) {
  QLayout* row = window.layout();
  const QSize before = row->minimumSize();
  gauges[0]->setScaleContents(true);
  EXPECT_GT(gauges[0]->minimumSizeHint().width(), 48);
  EXPECT_NE(row->minimumSize(), before);
}

}  // namespace

}  // namespace orbimeter
