// SPDX-License-Identifier: MIT
// The widget's tests run in a program that makes its own QApplication, as
// any Qt program does, and lets it go at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "drawing/DynamicGDIPlusOBJ.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  // The drawing service that the gauges started stops with the application.
  if (GdiplusStartupCount() != 0) {
    std::fprintf(stderr, "The drawing service is still started after the application went.\n");
    return 1;
  }
  return result;
}
