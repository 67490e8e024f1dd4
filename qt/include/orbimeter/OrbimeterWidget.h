// SPDX-License-Identifier: MIT
#pragma once
// The dial gauge as a Qt widget, for any Qt 6 Widgets program: put it in a
// layout like any other widget. It owns one gauge (TOrbimeter, from
// "gauge/orbimeter.h"), whose window fills the widget; the widget's geometry
// is the gauge's. Every property of the gauge, its scale, tick sets, zones
// and needles is a Qt property here (OrbimeterProperties.h; the reference is
// docs/qt-properties.md). The gauge holds the values: a change is announced
// by its NOTIFY signal however it was made, through these properties,
// through gauge() or by a form file being read. The properties, the needle
// and zone access and the signals are declared in OrbimeterProperties.h, once
// for every Qt front end of the gauge.
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

#include "orbimeter/OrbimeterExport.h"
#include "orbimeter/OrbimeterNeedle.h"
#include "orbimeter/OrbimeterProperties.h"
#include "orbimeter/OrbimeterZone.h"

class QEvent;
class QResizeEvent;
class QShowEvent;
namespace orbimeter {
class TOrbimeter;
}  // namespace orbimeter

class OrbimeterViews;

class ORBIMETER_EXPORT OrbimeterWidget : public QWidget {
  Q_OBJECT
  ORBIMETER_DECLARE_PROPERTIES
  ORBIMETER_DECLARE_COUNTS

 public:
  explicit OrbimeterWidget(QWidget* parent = nullptr);
  ~OrbimeterWidget() override;

  // The gauge, valid for the widget's life.
  orbimeter::TOrbimeter* gauge() const;

  ORBIMETER_DECLARE_GETTERS
  ORBIMETER_DECLARE_ITEM_ACCESS

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // A dial is round: as high as it is wide.
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 public slots:
  ORBIMETER_DECLARE_SETTERS

 signals:
  ORBIMETER_DECLARE_SIGNALS
  ORBIMETER_DECLARE_EVENT_SIGNALS

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Gauge;
  void followSize();
  void followPalette();
  void followFont();
  void announceChanges(unsigned parts);

  std::unique_ptr<Gauge> gauge_;
  // The font the gauge's caption and labels had from the widget last; a
  // font that still reads so follows the widget's.
  QFont followedFont_;
  std::unique_ptr<OrbimeterViews> views_;
};
