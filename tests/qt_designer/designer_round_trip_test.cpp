// SPDX-License-Identifier: MIT
// A gauge configured as in Designer, saved as Designer saves a form (each
// property that differs from a new gauge's, in property order, enums fully
// qualified), and read back through QUiLoader: the same gauge, zones and
// needles included. Qt 6.4's QFormBuilder cannot save enum properties, so
// the form is written here the way Designer writes it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamWriter>
#include <memory>

namespace orbimeter {

namespace {

// The default search paths are dropped before the build's plugin directory is added, so that a
// plugin installed elsewhere on the machine is not picked up in its place.
std::unique_ptr<QUiLoader> Loader() {
  auto loader = std::make_unique<QUiLoader>();
  loader->clearPluginPaths();
  loader->addPluginPath(QStringLiteral(ORBIMETER_DESIGNER_PLUGIN_DIR));
  return loader;
}

// Writes the one value element that belongs inside the property element the caller has opened.
// Enums are handled before the switch because the switch goes by the value's type, which would
// give an enum as a bare number or as no known form.
void WriteValue(QXmlStreamWriter& xml, const QMetaProperty& p, const QVariant& v) {
  if (p.isEnumType()) {
    const QMetaEnum e = p.enumerator();
    // The scope comes from the enum's own declaration, so scaleAlignment at 1 becomes
    // Orbimeter::AlignLeft.
    xml.writeTextElement("enum", QString::fromLatin1(e.scope()) + "::" + e.valueToKey(v.toInt()));
    return;
  }
  switch (v.metaType().id()) {
    // Seventeen significant digits bring any double back exactly, and the g format still writes
    // 5.5 as 5.5.
    case QMetaType::Double: xml.writeTextElement("double", QString::number(v.toDouble(), 'g', 17)); break;
    case QMetaType::Int: xml.writeTextElement("number", QString::number(v.toInt())); break;
    case QMetaType::Bool: xml.writeTextElement("bool", v.toBool() ? "true" : "false"); break;
    case QMetaType::QString: xml.writeTextElement("string", v.toString()); break;
    case QMetaType::QStringList:
      xml.writeStartElement("stringlist");
      for (const QString& s : v.toStringList()) xml.writeTextElement("string", s);
      xml.writeEndElement();
      break;
    case QMetaType::QColor: {
      // Alpha is not written, so only opaque colours, like those in the test, can come back equal.
      const QColor c = v.value<QColor>();
      xml.writeStartElement("color");
      xml.writeTextElement("red", QString::number(c.red()));
      xml.writeTextElement("green", QString::number(c.green()));
      xml.writeTextElement("blue", QString::number(c.blue()));
      xml.writeEndElement();
      break;
    }
    case QMetaType::QFont: {
      // Only these four traits travel; a font that differs in anything else, or is sized in
      // pixels, would not compare equal after loading.
      const QFont f = v.value<QFont>();
      xml.writeStartElement("font");
      xml.writeTextElement("family", f.family());
      xml.writeTextElement("pointsize", QString::number(f.pointSize()));
      xml.writeTextElement("bold", f.bold() ? "true" : "false");
      xml.writeTextElement("italic", f.italic() ? "true" : "false");
      xml.writeEndElement();
      break;
    }
    // FAIL returns from this function alone, and needs it to return void. The caller goes on to
    // close the element, and the test still fails with the property's name.
    default: FAIL() << "no form for " << p.name() << " of type " << p.typeName();
  }
}

// The gauge's own properties: those below QWidget's.
int FirstOwnProperty() { return QWidget::staticMetaObject.propertyCount(); }

// Both widgets must be of the same class: the properties are found through gauge's meta-object and
// read from fresh as well, which supplies the defaults and is never changed.
QByteArray SaveAsDesigner(QWidget* gauge, QWidget* fresh) {
  QByteArray ui;
  QXmlStreamWriter xml(&ui);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement("ui");
  xml.writeAttribute("version", "4.0");
  xml.writeTextElement("class", "Dashboard");
  xml.writeStartElement("widget");
  xml.writeAttribute("class", "QWidget");
  xml.writeAttribute("name", "Dashboard");
  xml.writeStartElement("widget");
  xml.writeAttribute("class", "OrbimeterWidget");
  xml.writeAttribute("name", "speed");
  const QMetaObject* meta = gauge->metaObject();
  // Index order becomes the order of the form. It matters where a setter limits itself by another
  // property, as scaleAngle does by scaleAlignment.
  for (int i = FirstOwnProperty(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    if (!p.isWritable() || !p.isDesignable()) continue;
    const QVariant v = p.read(gauge);
    // A value equal to the new gauge's is left out, and the loaded gauge has to get it from its
    // own defaults.
    if (v == p.read(fresh)) continue;
    xml.writeStartElement("property");
    xml.writeAttribute("name", QString::fromLatin1(p.name()));
    WriteValue(xml, p, v);
    xml.writeEndElement();
  }
  // The three ends close the gauge, the Dashboard widget and the ui element, in that order.
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return ui;
}

TEST(DesignerRoundTripTest, ASavedGaugeLoadsBackTheSame) {
  // Declared first and so destroyed last, after the widgets it made.
  std::unique_ptr<QUiLoader> loader = Loader();
  std::unique_ptr<QWidget> gauge(loader->createWidget(QStringLiteral("OrbimeterWidget")));
  std::unique_ptr<QWidget> fresh(loader->createWidget(QStringLiteral("OrbimeterWidget")));
  ASSERT_STREQ(gauge->metaObject()->className(), "OrbimeterWidget");

  // A speedometer: 0 to 240 in steps of 20, a red band from 200, a second
  // needle, on a 180° arc to the left, in a dark theme.
  const std::pair<const char*, QVariant> settings[] = {
      {"maximum", 240.0},
      {"value", 130.0},
      {"caption", QStringLiteral("km/h")},
      {"faceColor", QColor(30, 30, 40)},
      {"captionFont", QFont("Liberation Sans", 12, QFont::Bold)},
      {"captionColor", QColor(Qt::white)},
      // Enums by number: this program knows the widget only through the plugin.
      {"captionLayout", 2},   // CaptionBottom
      {"bevelOuter", 1},      // BevelLowered
      {"scaleAlignment", 1},  // AlignLeft: half a circle
      {"scaleAngle", 180},
      {"scaleDirection", 1},
      {"hideFirstLabel", true},
      {"majorTickColor", QColor(Qt::white)},
      {"majorTickShape", 1},
      {"labelStep", 20.0},
      {"labelSuffix", QStringLiteral(" km/h")},
      {"labelDecimals", 1},
      {"zones", QStringList{"200 #ffffff hidden", "240 #ff0000"}},
      {"needleColor", QColor(Qt::yellow)},
      {"knobRadius", 8},
      {"needleMotion", 1},  // MotionDamped
      {"needleSettleTime", 350},
      {"needlePeakMarker", 1},  // PeakHighest
      {"needlePeakFallRate", 5.5},
      {"extraNeedles", QStringList{"180 color=#ff0000 shape=straight width=2 motion=ballistics peak=lowest hold=2000"}},
  };
  // setProperty returns false for a name the class does not declare, and keeps the value as a
  // dynamic property, which the save would pass over. A misspelt name therefore stops the test
  // here.
  for (const auto& [name, value] : settings) ASSERT_TRUE(gauge->setProperty(name, value)) << name;

  const QByteArray ui = SaveAsDesigner(gauge.get(), fresh.get());
  // The text itself is checked because the comparison at the end sees only values, not how an enum
  // was spelt.
  ASSERT_TRUE(ui.contains("<enum>Orbimeter::AlignLeft</enum>")) << ui.toStdString();
  ASSERT_TRUE(ui.contains("<enum>Orbimeter::MotionDamped</enum>")) << ui.toStdString();
  QBuffer buffer;
  buffer.setData(ui);
  std::unique_ptr<QWidget> form(loader->load(&buffer));
  ASSERT_NE(form, nullptr) << loader->errorString().toStdString();
  // Found by the object name that SaveAsDesigner wrote. The form owns this widget, so the pointer
  // is good only while form lives.
  auto* loaded = form->findChild<QWidget*>(QStringLiteral("speed"));
  ASSERT_NE(loaded, nullptr);

  const QMetaObject* meta = gauge->metaObject();
  // Goes through every own property, including those the save skipped as unchanged, read-only or
  // not designable, so a default that loads differently shows up too.
  for (int i = FirstOwnProperty(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    EXPECT_EQ(p.read(loaded), p.read(gauge.get())) << p.name();
  }
  // Fixed numbers, since the loop would also pass if both gauges had lost their lists: the gauge's
  // first needle plus one extra makes 2, and the two zone strings make 2.
  EXPECT_EQ(loaded->property("needleCount"), 2);
  EXPECT_EQ(loaded->property("zoneCount"), 2);
}

}  // namespace

}  // namespace orbimeter
