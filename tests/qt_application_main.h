// SPDX-License-Identifier: MIT
#pragma once
// The main of a test program that makes its own QApplication, as any Qt
// program does, and lets it go at the end: the tests fail too when the
// drawing service that the gauges started outlives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "drawing/DynamicGDIPlusOBJ.h"

inline int RunTestsInAQtApplication(int argc, char** argv) {
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (orbimeter::GdiplusStartupCount() != 0) {
    std::fprintf(stderr, "The drawing service is still started after the application went.\n");
    return 1;
  }
  return result;
}
