// SPDX-License-Identifier: MIT
#include "orbimeter_designer_plugin.h"

#include <orbimeter/OrbimeterWidget.h>

#include "orbimeter_icon.h"

// Describes the gauge widget to Qt Designer through fixed strings and an icon, and builds the real
// widget for forms. The only state is a flag that initialize sets and isInitialized reports.
OrbimeterDesignerPlugin::OrbimeterDesignerPlugin(QObject* parent) : QObject(parent) {}

// Must equal the C++ class name and the class attribute in domXml, because Designer matches the
// widget by it.
QString OrbimeterDesignerPlugin::name() const { return QStringLiteral("OrbimeterWidget"); }

QString OrbimeterDesignerPlugin::group() const { return QStringLiteral("Orbimeter"); }

QString OrbimeterDesignerPlugin::toolTip() const { return QStringLiteral("Dial gauge"); }

QString OrbimeterDesignerPlugin::whatsThis() const {
  return QStringLiteral("A dial gauge: a scale with zones and ticks, and a needle showing the value.");
}

// uic writes this path into the generated code's include, so it has to resolve in the include path
// of programs using the form.
QString OrbimeterDesignerPlugin::includeFile() const { return QStringLiteral("orbimeter/OrbimeterWidget.h"); }

QIcon OrbimeterDesignerPlugin::icon() const { return orbimeterIcon(); }

// False keeps Designer from letting other widgets be dropped inside the gauge.
bool OrbimeterDesignerPlugin::isContainer() const { return false; }

// The parent, when given, owns the new widget and deletes it.
QWidget* OrbimeterDesignerPlugin::createWidget(QWidget* parent) { return new OrbimeterWidget(parent); }

bool OrbimeterDesignerPlugin::isInitialized() const { return initialized_; }

void OrbimeterDesignerPlugin::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }

// A new gauge gets the square of the widget's size hint; its properties keep
// the widget's own defaults, so nothing else is written to the form.
QString OrbimeterDesignerPlugin::domXml() const {
  return QStringLiteral(R"(<ui language="c++" displayname="Orbimeter gauge">
  <widget class="OrbimeterWidget" name="orbimeter">
    <property name="geometry">
      <rect><x>0</x><y>0</y><width>200</width><height>200</height></rect>
    </property>
  </widget>
</ui>
)");
}
