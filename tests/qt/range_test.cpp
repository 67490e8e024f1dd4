// SPDX-License-Identifier: MIT
// The limits and the value as a form sets them: one after the other, and
// the range in the end is the one asked for wherever it lies.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"

namespace orbimeter {

namespace {

struct RangeCase {
  const char* Name;
  double Minimum, Maximum, Value;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.Name; }

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, ArrivesWholeWhicheverLimitComesFirst) {
  const RangeCase& c = GetParam();
  for (bool minimumFirst : {true, false}) {
    SCOPED_TRACE(minimumFirst ? "minimum first" : "maximum first");
    OrbimeterWidget w;
    if (minimumFirst) {
      w.setMinimum(c.Minimum);
      w.setMaximum(c.Maximum);
    } else {
      w.setMaximum(c.Maximum);
      w.setMinimum(c.Minimum);
    }
    EXPECT_EQ(w.minimum(), c.Minimum);
    EXPECT_EQ(w.maximum(), c.Maximum);
  }
}

// Designer saves a form's properties in the order the meta-object lists
// them, and uic and QUiLoader set them in the order of the file.
TEST_P(RangeTest, AFormSavedByDesignerComesBackWhole) {
  const RangeCase& c = GetParam();
  OrbimeterWidget shown;
  shown.setMaximum(c.Maximum);
  shown.setMinimum(c.Minimum);
  shown.setMaximum(c.Maximum);
  shown.setValue(c.Value);
  ASSERT_EQ(shown.value(), c.Value);

  OrbimeterWidget loaded;
  const QMetaObject* meta = loaded.metaObject();
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (property.isDesignable() && property.isWritable()) property.write(&loaded, property.read(&shown));
  }
  EXPECT_EQ(loaded.minimum(), c.Minimum);
  EXPECT_EQ(loaded.maximum(), c.Maximum);
  EXPECT_EQ(loaded.value(), c.Value);
}

// The default range is [0, 100].
INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest,
                         ::testing::Values(RangeCase{"AboveTheDefault", 100, 200, 150},
                                           RangeCase{"BelowTheDefault", -40, -10, -25},
                                           RangeCase{"Straddling", -50, 50, -20},
                                           RangeCase{"Narrow", 150, 150.5, 150.25}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where a double no longer tells the scale's gap from a limit (from about
// 1e10 on), the limit taken along is the next double: the range, as the
// widget reports it and as the gauge holds it, is never empty.
class OpenRangeTest : public ::testing::TestWithParam<double> {};

TEST_P(OpenRangeTest, ALimitTakesTheOtherToTheNextDouble) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double v = GetParam();
  {
    SCOPED_TRACE("minimum");
    OrbimeterWidget w;
    QSignalSpy maximumSpy(&w, &OrbimeterWidget::maximumChanged);
    w.setMinimum(v);
    EXPECT_EQ(w.minimum(), v);
    EXPECT_EQ(w.maximum(), std::nextafter(v, kInf));
    ASSERT_EQ(maximumSpy.count(), 1);
    EXPECT_EQ(maximumSpy.at(0).at(0).toDouble(), w.maximum());
    EXPECT_LT(w.gauge()->Scale()->Min(), w.gauge()->Scale()->Max());
  }
  {
    SCOPED_TRACE("maximum");
    OrbimeterWidget w;
    w.setMaximum(-v);
    EXPECT_EQ(w.maximum(), -v);
    EXPECT_EQ(w.minimum(), std::nextafter(-v, -kInf));
    EXPECT_LT(w.gauge()->Scale()->Min(), w.gauge()->Scale()->Max());
  }
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, OpenRangeTest, ::testing::Values(1e10, 1e11, 1e13, 1e15, 1e20, 1e300));

// No double lies beyond the largest one: the limit that would have to move
// there stays, and the other gives way.
TEST(OpenRangeEdgeTest, TheLargestDoublesLeaveARangeToo) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  OrbimeterWidget w;
  w.setMinimum(kLargest);
  EXPECT_LT(w.minimum(), w.maximum());
  w.setMaximum(-kLargest);
  EXPECT_LT(w.minimum(), w.maximum());
}

TEST(RangeSignalTest, ALimitThatMovesTheOtherAnnouncesBoth) {
  OrbimeterWidget w;
  QSignalSpy minimumSpy(&w, &OrbimeterWidget::minimumChanged);
  QSignalSpy maximumSpy(&w, &OrbimeterWidget::maximumChanged);
  w.setMinimum(120);
  ASSERT_EQ(minimumSpy.count(), 1);
  ASSERT_EQ(maximumSpy.count(), 1);
  EXPECT_EQ(minimumSpy.at(0).at(0).toDouble(), 120);
  EXPECT_EQ(maximumSpy.at(0).at(0).toDouble(), w.maximum());
  EXPECT_EQ(w.maximum(), static_cast<double>(120 + kMinScaleGap));

  w.setMaximum(-10);
  ASSERT_EQ(minimumSpy.count(), 2);
  ASSERT_EQ(maximumSpy.count(), 2);
  EXPECT_EQ(w.minimum(), static_cast<double>(-10 - kMinScaleGap));
  EXPECT_EQ(w.maximum(), -10);
}

}  // namespace

}  // namespace orbimeter
