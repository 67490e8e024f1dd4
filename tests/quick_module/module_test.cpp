// SPDX-License-Identifier: MIT
// The module as a QML program finds it: through the import path, its plugin
// loaded by the engine, in a program that links nothing of Orbimeter. The
// build's QML directory, or ORBIMETER_QML_IMPORT_DIR (the install test points
// it at an installed tree).
#include <gtest/gtest.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdlib>

#include "tests/event_wait.h"

namespace {

TEST(QmlModuleTest, LoadsThroughTheImportPathAndDraws) {
  QQuickView view;
  const QString installed = qEnvironmentVariable("ORBIMETER_QML_IMPORT_DIR");
  view.engine()->addImportPath(installed.isEmpty() ? QString(ORBIMETER_QML_DIR) : installed);
  QQmlComponent component(view.engine());
  component.setData(R"(import QtQuick
import Orbimeter
Orbimeter { width: 200; height: 200; maximum: 240; value: 120; faceColor: "#204060"
  zoneList: [ OrbimeterZone { upperEnd: 240; color: "red" } ]
  needleList: [ OrbimeterNeedle { value: 60; color: "orange" } ] })",
                    QUrl("qrc:/module_test.qml"));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  auto* gauge = qobject_cast<QQuickItem*>(component.create());
  ASSERT_NE(gauge, nullptr) << component.errorString().toStdString();
  EXPECT_TRUE(gauge->inherits("OrbimeterItem"));
  EXPECT_EQ(gauge->property("needleCount").toInt(), 2);
  EXPECT_EQ(gauge->property("zoneCount").toInt(), 1);
  view.setContent(QUrl(), nullptr, gauge);
  view.show();
  ASSERT_TRUE(WaitFor([&] { return view.isExposed(); }));
  const QImage shown = view.grabWindow();
  // The face near a corner inside the frames; the band and the second needle.
  EXPECT_EQ(shown.pixelColor(12, 12), QColor("#204060"));
  int red = 0, orange = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      red += shown.pixelColor(x, y) == QColor("red");
      orange += shown.pixelColor(x, y) == QColor("orange");
    }
  EXPECT_GT(red, 500);
  EXPECT_GT(orange, 50);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The gauge draws through a toolkit on Qt Widgets.
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
