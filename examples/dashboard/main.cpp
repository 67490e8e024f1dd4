// SPDX-License-Identifier: MIT
// Shows Dashboard.qml, the QML module Orbimeter at work:
//   OrbimeterDashboard [--grab FILE]
// --grab saves the window to FILE once the gauges have moved a while, and
// ends. The module is found through QML_IMPORT_PATH, the system's QML path,
// or the build tree this program was built in.
#include <QApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  // The gauge draws through a toolkit on Qt Widgets: a QApplication.
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const qsizetype grab = arguments.indexOf("--grab");
  if (grab >= 0 && grab + 1 >= arguments.size()) {
    std::fprintf(stderr, "usage: OrbimeterDashboard [--grab FILE]\n");
    return 2;
  }
  QQmlApplicationEngine engine;
#ifdef ORBIMETER_BUILD_QML_DIR
  if (qEnvironmentVariableIsEmpty("QML_IMPORT_PATH")) engine.addImportPath(ORBIMETER_BUILD_QML_DIR);
#endif
  engine.load(QUrl("qrc:/dashboard/Dashboard.qml"));
  if (engine.rootObjects().isEmpty()) return 1;
  if (grab >= 0) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    const QString file = arguments.at(grab + 1);
    QTimer::singleShot(2500, &application, [&] {
      const bool saved = window->grabWindow().save(file);
      if (!saved) std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
      application.exit(saved ? 0 : 1);
    });
  }
  return application.exec();
}
