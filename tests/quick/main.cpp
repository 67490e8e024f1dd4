// SPDX-License-Identifier: MIT
// The QML item's tests run in a program that makes its own QApplication (the
// widget is drawn beside the item), with Qt Quick's software scene graph on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdlib>

#include "../qt_application_main.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  return RunTestsInAQtApplication(argc, argv);
}
