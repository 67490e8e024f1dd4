// SPDX-License-Identifier: MIT
// What a handler of the gauge throws while Qt paints it reaches the program
// as errorOccurred and a warning, not as a modal box.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"

namespace orbimeter {

namespace {

QStringList warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings << message;
}

TEST(HandlerErrorTest, APaintHandlerThatThrowsIsReportedAsASignal) {
  OrbimeterWidget w;
  OrbimeterWidget other;
  QSignalSpy errors(&w, &OrbimeterWidget::errorOccurred);
  QSignalSpy otherErrors(&other, &OrbimeterWidget::errorOccurred);
  w.gauge()->OnPaint = TNotifyEvent([](TObject*) { throw std::runtime_error("sensor offline"); });
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(&CollectWarnings);
  w.show();
  const bool reported = WaitFor([&] { return errors.count() >= 1; });
  qInstallMessageHandler(previous);
  ASSERT_TRUE(reported);
  EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("sensor offline"));
  EXPECT_EQ(otherErrors.count(), 0);
  EXPECT_TRUE(warnings.contains(QStringLiteral("Orbimeter: sensor offline"))) << warnings.join('|').toStdString();
}

}  // namespace

}  // namespace orbimeter
