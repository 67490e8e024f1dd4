// SPDX-License-Identifier: MIT
// The QML engine's way into the module: a shared plugin that carries the
// static libraries, and registers the types when the engine loads it.
#include <QApplication>
#include <QQmlEngineExtensionPlugin>

// From the module's type registration (orbimeter_quick).
void qml_register_types_Orbimeter();

class OrbimeterPlugin final : public QQmlEngineExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

 public:
  explicit OrbimeterPlugin(QObject* parent = nullptr) : QQmlEngineExtensionPlugin(parent) {
    // Keeps the registration, and the item with it, in the plugin.
    volatile auto registration = &qml_register_types_Orbimeter;
    Q_UNUSED(registration);
  }

  // The gauge draws through a toolkit written on Qt Widgets: a program with
  // only a QGuiApplication would fail inside the first gauge that QML makes,
  // where the engine cannot report it. Said here, plainly, instead.
  void initializeEngine(QQmlEngine*, const char*) override {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
      qFatal("The QML module Orbimeter needs a QApplication (Qt Widgets) in place of a QGuiApplication.");
  }
};

#include "orbimeter_plugin.moc"
