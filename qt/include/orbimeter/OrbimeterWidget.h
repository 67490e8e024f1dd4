#pragma once
// The dial gauge as a Qt widget, for any Qt 6 Widgets program: put it in a
// layout like any other widget. It owns one gauge (TOrbimeter, from
// "gauge/orbimeter.h"), whose window fills the widget; the widget's geometry
// is the gauge's. Every property of the gauge, its scale, tick sets, zones
// and needles is a Qt property here (OrbimeterProperties.h; the reference is
// docs/qt-properties.md). The gauge holds the values: a change is announced
// by its NOTIFY signal however it was made, through these properties,
// through gauge() or by a form file being read.
#include <QColor>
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
class TOrbimeter;

class OrbimeterViews;

class ORBIMETER_EXPORT OrbimeterWidget : public QWidget {
  Q_OBJECT
  // Designer writes a form's properties in this order and uic and QUiLoader
  // set them in it: the limits come before the value that they clamp.
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
  // Needle 0's position, clamped into [minimum, maximum] when written; a NaN
  // is ignored.
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
  // Anti-aliased drawing. The drawing service starts by itself when needed
  // (unless the program started it) and stops when the QApplication goes;
  // without libcairo.so.2 the gauge draws as when this is false.
  Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased NOTIFY antialiasedChanged)
  ORBIMETER_DECLARE_PROPERTIES
  Q_PROPERTY(int needleCount READ needleCount NOTIFY needleCountChanged)
  Q_PROPERTY(int zoneCount READ zoneCount NOTIFY zoneCountChanged)
  // The reference's lines for the properties above the shared list.
  Q_CLASSINFO("minimum", "The scale's lowest value; a minimum at or above the maximum takes the maximum along.")
  Q_CLASSINFO("maximum", "The scale's highest value; a maximum at or below the minimum takes the minimum along.")
  Q_CLASSINFO("value", "Where needle 0 points, clamped into [minimum, maximum] when written.")
  Q_CLASSINFO("caption", "The text on the dial.")
  Q_CLASSINFO("antialiased", "Anti-aliased drawing (through cairo, when the system has it).")
  Q_CLASSINFO("needleCount", "How many needles the gauge has.")
  Q_CLASSINFO("zoneCount", "How many zones the scale has.")

 public:
  explicit OrbimeterWidget(QWidget* parent = nullptr);
  ~OrbimeterWidget() override;

  // The gauge, valid for the widget's life.
  TOrbimeter* gauge() const;

  double value() const;
  double minimum() const;
  double maximum() const;
  QString caption() const;
  bool antialiased() const;
  ORBIMETER_DECLARE_ACCESSORS
  int needleCount() const;
  int zoneCount() const;

  // Needle index (0 is the one value moves) and zone index (in the sorted
  // zones) as Qt objects, kept by the widget; null for an index out of range.
  Q_INVOKABLE OrbimeterNeedle* needle(int index);
  Q_INVOKABLE OrbimeterZone* zone(int index);
  // A needle after the last, as a new needle is (at 0, black, an arrow).
  Q_INVOKABLE OrbimeterNeedle* addNeedle();
  Q_INVOKABLE void removeNeedle(int index);
  // A band from `from` to `to` (scale units, or percent with
  // zonesAsPercentage) in color. A zone ends its band; the band starts where
  // the zone below ends, so an invisible zone up to `from` comes first when
  // the band below ends short of it. Returns the new zone.
  Q_INVOKABLE OrbimeterZone* addZone(double from, double to, const QColor& color);
  Q_INVOKABLE void removeZone(int index);
  Q_INVOKABLE void clearZones();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // A dial is round: as high as it is wide.
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 public slots:
  void setValue(double value);
  // As with Qt's own ranges, a minimum at or above the maximum takes the
  // maximum along (a small gap above it, at least the next double), and the
  // other way round, so that any limits arrive whichever is set first and
  // the range is never empty. Non-finite values are ignored.
  void setMinimum(double minimum);
  void setMaximum(double maximum);
  void setCaption(const QString& caption);
  void setAntialiased(bool antialiased);

 signals:
  void valueChanged(double value);
  void minimumChanged(double minimum);
  void maximumChanged(double maximum);
  void captionChanged(const QString& caption);
  void antialiasedChanged(bool antialiased);
  ORBIMETER_DECLARE_SIGNALS
  void needleCountChanged(int count);
  void zoneCountChanged(int count);
  // A handler of the gauge (a zone event, a paint event) threw: the message.
  // It is also given to qWarning; the program goes on.
  void errorOccurred(const QString& message);
  // A needle (its index in the gauge's Needles) left, or entered, a zone (its
  // index in the scale's Zones); the exit comes first.
  void needleZoneEntered(int needle, int zone);
  void needleZoneExited(int needle, int zone);
  // After every paint of the gauge, with the seconds it took.
  void painted(double seconds);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Gauge;
  void followSize();
  void announceChanges(unsigned parts);

  std::unique_ptr<Gauge> gauge_;
  std::unique_ptr<OrbimeterViews> views_;
};
