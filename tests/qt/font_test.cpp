// SPDX-License-Identifier: MIT
// The font a Qt program gives the widget (its own, a parent's, a style
// sheet's) reaches the caption and the labels while the gauge's fonts are
// left as they were; a font set on the gauge stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"

namespace orbimeter {

namespace {

QFont Font(const char* family, int pointSize, bool bold = false) {
  QFont f{QString::fromLatin1(family)};
  f.setPointSize(pointSize);
  f.setBold(bold);
  return f;
}

TEST(WidgetFont, ReachesCaptionAndLabelsFromEveryWayIn) {
  QWidget parent;
  auto* layout = new QVBoxLayout(&parent);
  auto* w = new OrbimeterWidget;
  layout->addWidget(w);
  w->setCaption("kPa");
  const QFont initial = w->captionFont();

  struct Step {
    const char* what;
    std::function<void()> apply;
    QFont expected;
  };
  const Step steps[] = {
      {"the widget's own", [&] { w->setFont(Font("Liberation Serif", 14, true)); }, Font("Liberation Serif", 14, true)},
      {"unset again", [&] { w->setFont(QFont()); }, initial},
      {"a parent's", [&] { parent.setFont(Font("Liberation Mono", 12)); }, Font("Liberation Mono", 12)},
      {"a style sheet's", [&] { parent.setStyleSheet("OrbimeterWidget { font: bold 18pt \"Liberation Sans\" }"); },
       Font("Liberation Sans", 18, true)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const QImage before = Shown(w);
    s.apply();
    EXPECT_EQ(w->captionFont(), s.expected);
    EXPECT_EQ(w->labelFont(), s.expected);
    EXPECT_NE(Shown(w), before);
  }
}

TEST(WidgetFont, FollowsTheApplicationsFont) {
  OrbimeterWidget w;
  const QFont initial = w.captionFont();
  const QFont before = QApplication::font();
  // Qt tells the widgets through the event loop.
  QApplication::setFont(Font("Liberation Serif", 15));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.captionFont(), Font("Liberation Serif", 15));
  EXPECT_EQ(w.labelFont(), Font("Liberation Serif", 15));
  QApplication::setFont(before);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.captionFont(), initial);
}

TEST(WidgetFont, AFontSetOnTheGaugeStays) {
  OrbimeterWidget w;
  w.setLabelFont(Font("Liberation Mono", 10));
  w.setFont(Font("Liberation Serif", 14));
  EXPECT_EQ(w.labelFont(), Font("Liberation Mono", 10));
  EXPECT_EQ(w.captionFont(), Font("Liberation Serif", 14));
}

}  // namespace

}  // namespace orbimeter
