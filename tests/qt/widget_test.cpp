/*
 * Checks that a widget can be built and its gauge starts 200 wide.
 */
#include <gtest/gtest.h>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"

namespace {

TEST(OrbimeterWidgetTest, Builds) {
  OrbimeterWidget w;
  EXPECT_EQ(w.gauge()->Width(), 200);
}

}  // namespace
