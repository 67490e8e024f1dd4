// SPDX-License-Identifier: MIT
// The README's cookbook, built: a speedometer with a red band, a rev
// counter with a second ("peak") needle, a fuel gauge in a corner and a
// gauge in a dark theme. Each recipe is one function; the README shows them.
// With --grab FILE the window is saved as a picture and the program ends.
#include <orbimeter/OrbimeterWidget.h>
#include <QApplication>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>

// [zone band]
OrbimeterWidget* speedometer() {
  auto* gauge = new OrbimeterWidget;
  gauge->setMaximum(240);
  gauge->setLabelStep(40);  // 0, 40, 80 … 240
  gauge->setMinorTickCount(4);
  gauge->setCaption("km/h");
  gauge->addZone(200, 240, Qt::red);  // an invisible zone up to 200 comes first
  gauge->setValue(130);
  return gauge;
}
// [zone band]

// [second needle]
OrbimeterWidget* revCounter() {
  auto* gauge = new OrbimeterWidget;
  gauge->setMaximum(8);
  gauge->setLabelStep(1);
  gauge->setCaption("rpm × 1000");
  gauge->addZone(6.5, 8, QColor(220, 0, 0));
  OrbimeterNeedle* peak = gauge->addNeedle();
  peak->setColor(QColor(220, 0, 0));
  peak->setShape(Orbimeter::NeedleStraight);
  peak->setWidth(2);
  peak->setKnobVisible(false);
  // The peak needle stays at the highest value the gauge has shown.
  QObject::connect(gauge, &OrbimeterWidget::valueChanged, peak, [peak](double value) {
    if (value > peak->value()) peak->setValue(value);
  });
  gauge->setValue(6.8);
  gauge->setValue(4.2);
  return gauge;
}
// [second needle]

// [corner fuel gauge]
OrbimeterWidget* fuelGauge() {
  auto* gauge = new OrbimeterWidget;
  gauge->setScaleAlignment(Orbimeter::AlignRightBottom);  // a quarter circle
  gauge->setScaleAngle(90);
  gauge->setScaleMargin(16);  // room for the labels at the ends
  gauge->setLabelStep(50);
  gauge->setLabelSuffix("%");
  gauge->setMinorTickCount(5);
  gauge->setCaption("Fuel");
  gauge->setCaptionLayout(Orbimeter::CaptionCenter);
  gauge->addZone(0, 15, QColor(255, 160, 0));
  gauge->setValue(35);
  return gauge;
}
// [corner fuel gauge]

// [dark theme]
OrbimeterWidget* darkGauge() {
  auto* gauge = new OrbimeterWidget;
  gauge->setAntialiased(true);
  gauge->setBevelOuter(Orbimeter::BevelNone);
  gauge->setFaceColor(QColor(24, 26, 32));
  gauge->setCaption("°C");
  gauge->setCaptionColor(QColor(230, 230, 230));
  gauge->setLabelColor(QColor(200, 200, 210));
  gauge->setMajorTickColor(QColor(230, 230, 230));
  gauge->setMinorTickColor(QColor(110, 110, 125));
  gauge->setNeedleColor(QColor(255, 140, 0));
  gauge->setKnobColor(QColor(70, 70, 80));
  gauge->setZones({"70 #2e7d32", "90 #f9a825", "100 #c62828"});
  gauge->setScaleWidth(6);
  gauge->setValue(64);
  return gauge;
}
// [dark theme]

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Orbimeter cookbook");
  auto* grid = new QGridLayout(&window);
  grid->addWidget(speedometer(), 0, 0);
  grid->addWidget(revCounter(), 0, 1);
  grid->addWidget(fuelGauge(), 1, 0);
  grid->addWidget(darkGauge(), 1, 1);
  window.resize(460, 460);
  window.show();
  const QStringList args = app.arguments();
  if (const qsizetype at = args.indexOf("--grab"); at >= 0 && at + 1 < args.size()) {
    QTimer::singleShot(300, [&] { app.exit(window.grab().save(args[at + 1]) ? 0 : 1); });
  }
  return app.exec();
}
