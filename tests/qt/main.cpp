// SPDX-License-Identifier: MIT
// The widget's tests run in a program that makes its own QApplication.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../qt_application_main.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return RunTestsInAQtApplication(argc, argv);
}
