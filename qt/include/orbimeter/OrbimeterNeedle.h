// SPDX-License-Identifier: MIT
#pragma once
// One needle of a gauge, and its knob, as a Qt object: a view of the gauge's
// needle (the gauge holds the values; this holds none), reached through a
// front end's needle(index) and kept by it. Changes are announced whichever
// way they were made. Once the needle is removed from the gauge the view is
// invalid: it reads as a new needle would and ignores writes.
#include <QColor>
#include <QObject>
#include <memory>

#include "orbimeter/OrbimeterExport.h"
#include "orbimeter/OrbimeterTypes.h"

namespace orbimeter {
class TCustomOrbimeter;
class TOrbimeter;
class TNeedle;
}  // namespace orbimeter
class OrbimeterAnnouncer;

class ORBIMETER_EXPORT OrbimeterNeedle : public QObject {
  Q_OBJECT
  // The needle's place in the gauge; -1 once it is gone, or before it is attached.
  Q_PROPERTY(int index READ index NOTIFY indexChanged)
  // Where it points. Unlike the front end's value (needle 0, clamped into
  // the scale's range), a needle keeps any finite value; NaN is ignored.
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(Orbimeter::NeedleShape shape READ shape WRITE setShape NOTIFY shapeChanged)
  // At least 1.
  Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
  // Pixels added to (or, negative, taken from) the length the dial gives it.
  Q_PROPERTY(int adjustLength READ adjustLength WRITE setAdjustLength NOTIFY adjustLengthChanged)
  Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
  Q_PROPERTY(QColor knobColor READ knobColor WRITE setKnobColor NOTIFY knobColorChanged)
  // At least 0.
  Q_PROPERTY(int knobRadius READ knobRadius WRITE setKnobRadius NOTIFY knobRadiusChanged)
  Q_PROPERTY(bool knobVisible READ knobVisible WRITE setKnobVisible NOTIFY knobVisibleChanged)
  Q_PROPERTY(Orbimeter::NeedleMotion motion READ motion WRITE setMotion NOTIFY motionChanged)
  // 1 to 60000.
  Q_PROPERTY(int settleTime READ settleTime WRITE setSettleTime NOTIFY settleTimeChanged)
  Q_PROPERTY(Orbimeter::PeakMarker peakMarker READ peakMarker WRITE setPeakMarker NOTIFY peakMarkerChanged)
  Q_PROPERTY(int peakHold READ peakHold WRITE setPeakHold NOTIFY peakHoldChanged)
  Q_PROPERTY(double peakFallRate READ peakFallRate WRITE setPeakFallRate NOTIFY peakFallRateChanged)
  // Where it is drawn: value, or on its way there; announced frame by frame.
  Q_PROPERTY(double displayedValue READ displayedValue NOTIFY displayedValueChanged)
  Q_CLASSINFO("index", "The needle's place in the gauge; -1 once it is removed.")
  Q_CLASSINFO("value", "Where it points; any finite value, not clamped (NaN is ignored).")
  Q_CLASSINFO("color", "The needle's colour.")
  Q_CLASSINFO("shape", "An arrow or a straight line.")
  Q_CLASSINFO("width", "Width in pixels.")
  Q_CLASSINFO("adjustLength", "Pixels added to (negative: taken from) the length the dial gives it.")
  Q_CLASSINFO("visible", "The needle is drawn.")
  Q_CLASSINFO("knobColor", "The knob's colour.")
  Q_CLASSINFO("knobRadius", "The knob's radius.")
  Q_CLASSINFO("knobVisible", "The knob is drawn.")
  Q_CLASSINFO(
      "motion",
      "How the needle is drawn following its value: at once, damped (99 % of a step in settleTime, no overshoot), or "
      "with a volume indicator's ballistics (99 % in 300 ms, 1.25 % overshoot). Zone signals follow the value itself.")
  Q_CLASSINFO("settleTime", "Milliseconds in which the damped motion covers 99 % of a step.")
  Q_CLASSINFO("peakMarker", "A mark at the highest (or lowest) point the needle was drawn at.")
  Q_CLASSINFO("peakHold", "Milliseconds the peak mark is held before it falls back.")
  Q_CLASSINFO("peakFallRate",
              "How fast the peak mark falls back to the needle, in percent of the range a second; 0: it stays.")
  Q_CLASSINFO("displayedValue", "Where the needle is drawn: its value, or on its way there.")

 public:
  // A view of the needle whose collection ID is id. Front ends make these.
  OrbimeterNeedle(orbimeter::TCustomOrbimeter* gauge, int id, QObject* parent);
  // A needle of its own, as a new one is, that no gauge holds yet (QML
  // declares them so): it keeps its values, index -1, until a front end
  // attaches it.
  explicit OrbimeterNeedle(QObject* parent = nullptr);
  ~OrbimeterNeedle() override;

  bool isValid() const;
  int index() const;
  double value() const;
  QColor color() const;
  Orbimeter::NeedleShape shape() const;
  int width() const;
  int adjustLength() const;
  bool isVisible() const;
  QColor knobColor() const;
  int knobRadius() const;
  bool knobVisible() const;
  Orbimeter::NeedleMotion motion() const;
  int settleTime() const;
  Orbimeter::PeakMarker peakMarker() const;
  int peakHold() const;
  double peakFallRate() const;
  double displayedValue() const;

  // Front ends: a needle of its own joins the gauge as a new needle with its
  // values, and the view shows that one from then on; detach takes the values
  // back into a needle of its own and removes the gauge's.
  void attach(orbimeter::TCustomOrbimeter* gauge);
  void detach();
  bool isAttached() const;

  // Announces what changed since the last call; front ends call it when the
  // gauge reports a change of its needles.
  void announceChanges();

 public slots:
  void setValue(double value);
  void setColor(const QColor& color);
  void setShape(Orbimeter::NeedleShape shape);
  void setWidth(int width);
  void setAdjustLength(int adjustLength);
  void setVisible(bool visible);
  void setKnobColor(const QColor& color);
  void setKnobRadius(int radius);
  void setKnobVisible(bool visible);
  void setMotion(Orbimeter::NeedleMotion motion);
  void setSettleTime(int milliseconds);
  void setPeakMarker(Orbimeter::PeakMarker marker);
  void setPeakHold(int milliseconds);
  void setPeakFallRate(double percentPerSecond);

 signals:
  void indexChanged(int index);
  void valueChanged(double value);
  void colorChanged(const QColor& color);
  void shapeChanged(Orbimeter::NeedleShape shape);
  void widthChanged(int width);
  void adjustLengthChanged(int adjustLength);
  void visibleChanged(bool visible);
  void knobColorChanged(const QColor& color);
  void knobRadiusChanged(int radius);
  void knobVisibleChanged(bool visible);
  void motionChanged(Orbimeter::NeedleMotion motion);
  void settleTimeChanged(int milliseconds);
  void peakMarkerChanged(Orbimeter::PeakMarker marker);
  void peakHoldChanged(int milliseconds);
  void peakFallRateChanged(double percentPerSecond);
  void displayedValueChanged(double displayedValue);

 private:
  orbimeter::TNeedle* needle() const;

  orbimeter::TCustomOrbimeter* gauge_;
  int id_;
  std::unique_ptr<orbimeter::TOrbimeter> own_;  // the gauge of a detached view
  std::unique_ptr<OrbimeterAnnouncer> announcer_;
};
