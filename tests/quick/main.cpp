// SPDX-License-Identifier: MIT
// The QML item's tests run in a program that makes its own QApplication (the
// widget is drawn beside the item), with Qt Quick's software scene graph on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>
#include <cstdlib>

#include "drawing/DynamicGDIPlusOBJ.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (GdiplusStartupCount() != 0) {
    std::fprintf(stderr, "The drawing service is still started after the application went.\n");
    return 1;
  }
  return result;
}
