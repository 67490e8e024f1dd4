// SPDX-License-Identifier: MIT
// A Qt main window with two gauges that follow a slider and a spin box, laid
// out like any other widgets. The right-hand gauge draws anti-aliased where
// libcairo.so.2 is present, and through the canvas where it is not; its
// needle moves to each new value damped, as an instrument's would, where the
// left-hand one jumps.
#include <orbimeter/OrbimeterWidget.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Orbimeter example");

  auto* central = new QWidget(&window);
  auto* column = new QVBoxLayout(central);
  auto* gauges = new QHBoxLayout;
  auto* slider = new QSlider(Qt::Horizontal);
  auto* spinBox = new QSpinBox;
  slider->setRange(0, 100);
  spinBox->setRange(0, 100);

  for (const bool antialiased : {false, true}) {
    auto* gauge = new OrbimeterWidget;
    gauge->setMinimum(0);
    gauge->setMaximum(100);
    gauge->setCaption(antialiased ? "Anti-aliased" : "Canvas");
    gauge->setAntialiased(antialiased);
    if (antialiased) {
      gauge->setNeedleMotion(Orbimeter::MotionDamped);
      gauge->setNeedleSettleTime(400);
    }
    gauges->addWidget(gauge);
    QObject::connect(slider, &QSlider::valueChanged, gauge, &OrbimeterWidget::setValue);
  }
  QObject::connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
  QObject::connect(spinBox, &QSpinBox::valueChanged, slider, &QSlider::setValue);

  auto* controls = new QHBoxLayout;
  controls->addWidget(slider, 1);
  controls->addWidget(spinBox);
  column->addLayout(gauges, 1);
  column->addLayout(controls);
  window.setCentralWidget(central);

  slider->setValue(40);
  window.resize(560, 340);
  window.show();
  return app.exec();
}
