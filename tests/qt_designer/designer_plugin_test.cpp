// SPDX-License-Identifier: MIT
// The Designer plugin as Designer and QUiLoader use it: loaded from the
// build's plugin folder into a program that does not link the widget, so
// every gauge here comes out of the plugin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdlib>
#include <memory>

namespace orbimeter {

namespace {

TEST(DesignerPluginTest, WidgetBoxEntryIsOneDesignerCanDrop) {
  QPluginLoader plugin(QStringLiteral(ORBIMETER_DESIGNER_PLUGIN));
  ASSERT_TRUE(plugin.load()) << plugin.errorString().toStdString();
  auto* widget = qobject_cast<QDesignerCustomWidgetInterface*>(plugin.instance());
  ASSERT_NE(widget, nullptr);

  EXPECT_EQ(widget->group(), QStringLiteral("Orbimeter"));
  EXPECT_FALSE(widget->icon().isNull());
  EXPECT_FALSE(widget->isContainer());
  // uic writes this include; it must name the public header.
  EXPECT_TRUE(QFile::exists(QStringLiteral(ORBIMETER_PUBLIC_INCLUDE "/") + widget->includeFile()))
      << widget->includeFile().toStdString();

  // Designer refuses an entry whose template names another class.
  QXmlStreamReader xml(widget->domXml());
  QString templateClass;
  while (templateClass.isEmpty() && xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("widget"))
      templateClass = xml.attributes().value(QStringLiteral("class")).toString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(templateClass, widget->name());

  std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), widget->name());
}

TEST(DesignerPluginTest, LoaderBuildsBothGaugesOfAFormWithTheirProperties) {
  QUiLoader loader;
  loader.clearPluginPaths();
  loader.addPluginPath(QStringLiteral(ORBIMETER_DESIGNER_PLUGIN_DIR));
  ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("OrbimeterWidget")));

  QFile file(QStringLiteral(ORBIMETER_TEST_FORMS "/two_gauges.ui"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::unique_ptr<QWidget> form(loader.load(&file));
  ASSERT_NE(form, nullptr) << loader.errorString().toStdString();

  struct Expected {
    const char* name;
    double minimum, maximum, value;
    const char* caption;
    bool antialiased;
  };
  // The boiler's value lies above the default maximum: it survives only
  // when the limits are set before it.
  for (const Expected& e :
       {Expected{"boiler", 100, 200, 150, "Boiler", true}, Expected{"flow", 0, 100, 30, "Flow", false}}) {
    SCOPED_TRACE(e.name);
    auto* gauge = form->findChild<QWidget*>(QString::fromLatin1(e.name));
    ASSERT_NE(gauge, nullptr);
    // A plain QWidget stands in when the plugin was not found.
    EXPECT_STREQ(gauge->metaObject()->className(), "OrbimeterWidget");
    EXPECT_EQ(gauge->property("minimum").toDouble(), e.minimum);
    EXPECT_EQ(gauge->property("maximum").toDouble(), e.maximum);
    EXPECT_EQ(gauge->property("value").toDouble(), e.value);
    EXPECT_EQ(gauge->property("caption").toString(), QString::fromLatin1(e.caption));
    EXPECT_EQ(gauge->property("antialiased").toBool(), e.antialiased);
  }
}

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

// A Qt program makes its own QApplication and lets it go at the end; the
// drawing service that a gauge started stops with it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
