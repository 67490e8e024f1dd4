// SPDX-License-Identifier: MIT
// A form turned into code by uic at build time and compiled against the
// widget's public header: the code uic writes for the gauges' properties
// must compile and set them in an order that keeps every value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "ui_dashboard.h"
#include "ui_two_gauges.h"

namespace {

TEST(UicFormTest, SetupGivesBothGaugesTheirPropertiesAndTheLayoutTheirPlace) {
  QWidget form;
  Ui::TwoGauges ui;
  ui.setupUi(&form);

  EXPECT_EQ(ui.boiler->minimum(), 100);
  EXPECT_EQ(ui.boiler->maximum(), 200);
  EXPECT_EQ(ui.boiler->value(), 150);
  EXPECT_EQ(ui.boiler->caption(), QStringLiteral("Boiler"));
  EXPECT_TRUE(ui.boiler->antialiased());
  EXPECT_EQ(ui.flow->value(), 30);
  EXPECT_EQ(ui.flow->caption(), QStringLiteral("Flow"));
  EXPECT_FALSE(ui.flow->antialiased());

  form.resize(420, 220);
  form.show();
  QApplication::processEvents();
  // Side by side, each with a share of the row.
  EXPECT_LT(ui.boiler->geometry().right(), ui.flow->geometry().left());
  EXPECT_GT(ui.boiler->width(), 100);
  EXPECT_GT(ui.flow->width(), 100);
}

// The code uic writes for every kind of the gauge's properties: enums by
// their qualified names, colours, fonts, string lists.
TEST(UicFormTest, EveryKindOfPropertyCompilesAndArrives) {
  QWidget form;
  Ui::Dashboard ui;
  ui.setupUi(&form);
  OrbimeterWidget& g = *ui.speed;
  EXPECT_EQ(g.value(), 130);
  EXPECT_EQ(g.faceColor(), QColor(30, 30, 40));
  EXPECT_EQ(g.captionFont().family(), QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(g.captionFont().bold());
  EXPECT_EQ(g.captionLayout(), Orbimeter::CaptionBottom);
  EXPECT_EQ(g.scaleAlignment(), Orbimeter::AlignLeft);
  EXPECT_EQ(g.scaleAngle(), 180);
  EXPECT_TRUE(g.hideFirstLabel());
  EXPECT_EQ(g.labelStep(), 20);
  EXPECT_EQ(g.labelSuffix(), QStringLiteral(" km/h"));
  EXPECT_EQ(g.zones(), (QStringList{"200 #ffffff hidden", "240 #ff0000"}));
  EXPECT_EQ(g.needleColor(), QColor(Qt::yellow));
  ASSERT_EQ(g.needleCount(), 2);
  EXPECT_EQ(g.needle(1)->value(), 180);
  EXPECT_EQ(g.needle(1)->shape(), Orbimeter::NeedleStraight);
}

}  // namespace

// A Qt program makes its own QApplication and lets it go at the end; the
// drawing service that a gauge started stops with it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
