// SPDX-License-Identifier: MIT
#pragma once
// The gauge's properties in Qt's terms, written once for every Qt front end.
// Each entry is X(Type, name, setter, part, doc): moc expands the list inside a
// front end's class (ORBIMETER_DECLARE_PROPERTIES), so the widget and any
// later front end declare the same Q_PROPERTYs, accessors and NOTIFY
// signals; part says which kind of change in the gauge can touch it (for
// the announcements), doc is its line in the property reference (a
// Q_CLASSINFO under the property's name). The order is the order in which Designer writes and
// uic sets them: the scale's options before the zones they concern.
//
// Needle 0 and its knob are the needle* and knob* properties; the needles
// after it are extraNeedles, every needle also through needle(index).
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "orbimeter/OrbimeterNeedle.h"
#include "orbimeter/OrbimeterTypes.h"
#include "orbimeter/OrbimeterZone.h"

// The parts, as the gauge names its changes (look, needles, zones).
#define ORBIMETER_PART_LOOK 1u
#define ORBIMETER_PART_NEEDLES 2u
#define ORBIMETER_PART_ZONES 4u
// Frame by frame: the needles as drawn on their way (displayedValue).
#define ORBIMETER_PART_MOTION 8u

// clang-format off
// The limits come first, so that Designer's order sets them before the value
// that they clamp. As with Qt's own ranges, a limit that crosses the other
// takes it along (a small gap beyond it, at least the next double), so that
// any limits arrive whichever is set first; non-finite limits and a NaN value
// are ignored. Without libcairo.so.2 antialiased draws as when it is false.
#define ORBIMETER_PROPERTY_LIST(X) \
  X(double, minimum, setMinimum, ORBIMETER_PART_LOOK, "The scale's lowest value; a minimum at or above the maximum takes the maximum along.") \
  X(double, maximum, setMaximum, ORBIMETER_PART_LOOK, "The scale's highest value; a maximum at or below the minimum takes the minimum along.") \
  X(double, value, setValue, ORBIMETER_PART_NEEDLES, "Where needle 0 points, clamped into [minimum, maximum] when written.") \
  X(QString, caption, setCaption, ORBIMETER_PART_LOOK, "The text on the dial.") \
  X(bool, antialiased, setAntialiased, ORBIMETER_PART_LOOK, "Anti-aliased drawing (through cairo, when the system has it).") \
  X(QColor, faceColor, setFaceColor, ORBIMETER_PART_LOOK, "The dial's face, inside the frames.") \
  X(QFont, captionFont, setCaptionFont, ORBIMETER_PART_LOOK, "The caption's font.") \
  X(QColor, captionColor, setCaptionColor, ORBIMETER_PART_LOOK, "The caption's colour.") \
  X(Orbimeter::CaptionLayout, captionLayout, setCaptionLayout, ORBIMETER_PART_LOOK, "Where the caption stands on the dial.") \
  X(Orbimeter::BevelCut, bevelOuter, setBevelOuter, ORBIMETER_PART_LOOK, "The outer bevel of the frame.") \
  X(Orbimeter::BevelCut, bevelInner, setBevelInner, ORBIMETER_PART_LOOK, "The inner bevel of the frame, inside the border.") \
  X(int, bevelWidth, setBevelWidth, ORBIMETER_PART_LOOK, "Width of each bevel in pixels.") \
  X(QColor, bevelHighlightColor, setBevelHighlightColor, ORBIMETER_PART_LOOK, "The lit edges of the bevels.") \
  X(QColor, bevelShadowColor, setBevelShadowColor, ORBIMETER_PART_LOOK, "The shaded edges of the bevels.") \
  X(Orbimeter::BorderStyle, borderStyle, setBorderStyle, ORBIMETER_PART_LOOK, "A single-line border around the gauge.") \
  X(int, borderWidth, setBorderWidth, ORBIMETER_PART_LOOK, "Pixels between the outer and the inner bevel.") \
  X(Orbimeter::ScaleAlignment, scaleAlignment, setScaleAlignment, ORBIMETER_PART_LOOK, "Where the dial's centre sits; a side allows half a circle, a bottom corner a quarter.") \
  X(int, scaleAngle, setScaleAngle, ORBIMETER_PART_LOOK, "The arc of the scale in degrees, up to what the alignment allows.") \
  X(int, scaleAngleOffset, setScaleAngleOffset, ORBIMETER_PART_LOOK, "Turns the whole arc by this many degrees.") \
  X(Orbimeter::ScaleDirection, scaleDirection, setScaleDirection, ORBIMETER_PART_LOOK, "The way values grow along the arc.") \
  X(int, scaleWidth, setScaleWidth, ORBIMETER_PART_LOOK, "Width of the zone band in pixels.") \
  X(int, scaleMargin, setScaleMargin, ORBIMETER_PART_LOOK, "Pixels between the frame and the scale.") \
  X(bool, scaleVisible, setScaleVisible, ORBIMETER_PART_LOOK, "Zones, ticks and labels are drawn (the face, picture and caption always are).") \
  X(bool, scaleContents, setScaleContents, ORBIMETER_PART_LOOK, "Fonts, frames, margins, band, ticks, needles and knobs grow and shrink with the gauge, as set at 200 pixels; off, they keep their pixel sizes.") \
  X(bool, showZones, setShowZones, ORBIMETER_PART_LOOK, "The zone band is drawn.") \
  X(bool, zonesAsPercentage, setZonesAsPercentage, ORBIMETER_PART_LOOK, "Zone ends are percent of the range rather than scale values.") \
  X(bool, showMajorTicks, setShowMajorTicks, ORBIMETER_PART_LOOK, "Major ticks are drawn.") \
  X(bool, showMinorTicks, setShowMinorTicks, ORBIMETER_PART_LOOK, "Minor ticks are drawn.") \
  X(bool, showLabels, setShowLabels, ORBIMETER_PART_LOOK, "Value labels are drawn at the major marks.") \
  X(bool, hideFirstLabel, setHideFirstLabel, ORBIMETER_PART_LOOK, "The label at the start of the arc is left out.") \
  X(bool, hideLastLabel, setHideLastLabel, ORBIMETER_PART_LOOK, "The label at the end of the arc is left out.") \
  X(bool, showMinimumIndicator, setShowMinimumIndicator, ORBIMETER_PART_LOOK, "Kept and stored with the other options; nothing draws it yet.") \
  X(bool, showMaximumIndicator, setShowMaximumIndicator, ORBIMETER_PART_LOOK, "Kept and stored with the other options; nothing draws it yet.") \
  X(bool, pictureCentered, setPictureCentered, ORBIMETER_PART_LOOK, "The scale's picture is centred.") \
  X(bool, pictureStretched, setPictureStretched, ORBIMETER_PART_LOOK, "The scale's picture fills the dial.") \
  X(bool, pictureTransparent, setPictureTransparent, ORBIMETER_PART_LOOK, "The scale's picture is drawn transparent.") \
  X(int, ticksOffset, setTicksOffset, ORBIMETER_PART_LOOK, "Pixels the ticks stand inside the scale's edge.") \
  X(QColor, majorTickColor, setMajorTickColor, ORBIMETER_PART_LOOK, "Colour of the major ticks.") \
  X(int, majorTickCount, setMajorTickCount, ORBIMETER_PART_LOOK, "Intervals between major ticks (and labels) when labelStep is 0.") \
  X(int, majorTickLength, setMajorTickLength, ORBIMETER_PART_LOOK, "Length of a major tick; the radius of a circle tick.") \
  X(int, majorTickWidth, setMajorTickWidth, ORBIMETER_PART_LOOK, "Pen width of the major ticks.") \
  X(Orbimeter::TickShape, majorTickShape, setMajorTickShape, ORBIMETER_PART_LOOK, "Major ticks as lines or dots.") \
  X(QColor, minorTickColor, setMinorTickColor, ORBIMETER_PART_LOOK, "Colour of the minor ticks.") \
  X(int, minorTickCount, setMinorTickCount, ORBIMETER_PART_LOOK, "Minor intervals within one major interval.") \
  X(int, minorTickLength, setMinorTickLength, ORBIMETER_PART_LOOK, "Length of a minor tick; the radius of a circle tick.") \
  X(int, minorTickWidth, setMinorTickWidth, ORBIMETER_PART_LOOK, "Pen width of the minor ticks.") \
  X(Orbimeter::TickShape, minorTickShape, setMinorTickShape, ORBIMETER_PART_LOOK, "Minor ticks as lines or dots.") \
  X(QFont, labelFont, setLabelFont, ORBIMETER_PART_LOOK, "The value labels' font.") \
  X(QColor, labelColor, setLabelColor, ORBIMETER_PART_LOOK, "The value labels' colour.") \
  X(int, labelDecimals, setLabelDecimals, ORBIMETER_PART_LOOK, "Decimals of the value labels.") \
  X(double, labelStep, setLabelStep, ORBIMETER_PART_LOOK, "Scale units between major marks (labels at 0, 20, 40 ...); the range divided by it, rounded, gives their number. 0: majorTickCount does.") \
  X(QString, labelPrefix, setLabelPrefix, ORBIMETER_PART_LOOK, "Text before every label's number.") \
  X(QString, labelSuffix, setLabelSuffix, ORBIMETER_PART_LOOK, "Text after every label's number.") \
  X(QColor, defaultZoneColor, setDefaultZoneColor, ORBIMETER_PART_LOOK, "The colour a new zone starts in.") \
  X(QStringList, zones, setZones, ORBIMETER_PART_ZONES, "Every zone, in ascending order, as 'upperEnd #rrggbb' with ' hidden' for an invisible one. A zone's band starts where the zone below ends.") \
  X(QColor, needleColor, setNeedleColor, ORBIMETER_PART_NEEDLES, "Needle 0's colour.") \
  X(Orbimeter::NeedleShape, needleShape, setNeedleShape, ORBIMETER_PART_NEEDLES, "Needle 0 as an arrow or a straight line.") \
  X(int, needleWidth, setNeedleWidth, ORBIMETER_PART_NEEDLES, "Needle 0's width in pixels.") \
  X(int, needleAdjustLength, setNeedleAdjustLength, ORBIMETER_PART_NEEDLES, "Pixels added to (negative: taken from) needle 0's length.") \
  X(bool, needleVisible, setNeedleVisible, ORBIMETER_PART_NEEDLES, "Needle 0 is drawn.") \
  X(QColor, knobColor, setKnobColor, ORBIMETER_PART_NEEDLES, "The colour of needle 0's knob.") \
  X(int, knobRadius, setKnobRadius, ORBIMETER_PART_NEEDLES, "The radius of needle 0's knob.") \
  X(bool, knobVisible, setKnobVisible, ORBIMETER_PART_NEEDLES, "Needle 0's knob is drawn.") \
  X(Orbimeter::NeedleMotion, needleMotion, setNeedleMotion, ORBIMETER_PART_NEEDLES, "How needle 0 is drawn following its value: at once, damped (99 % of a step in needleSettleTime, no overshoot), or with a volume indicator's ballistics (99 % in 300 ms, 1.25 % overshoot). Zone signals follow the value itself.") \
  X(int, needleSettleTime, setNeedleSettleTime, ORBIMETER_PART_NEEDLES, "Milliseconds in which needle 0's damped motion covers 99 % of a step.") \
  X(Orbimeter::PeakMarker, needlePeakMarker, setNeedlePeakMarker, ORBIMETER_PART_NEEDLES, "A mark at the highest (or lowest) point needle 0 was drawn at.") \
  X(int, needlePeakHold, setNeedlePeakHold, ORBIMETER_PART_NEEDLES, "Milliseconds needle 0's peak mark is held before it falls back.") \
  X(double, needlePeakFallRate, setNeedlePeakFallRate, ORBIMETER_PART_NEEDLES, "How fast needle 0's peak mark falls back to the needle, in percent of the range a second; 0: it stays.") \
  X(QStringList, extraNeedles, setExtraNeedles, ORBIMETER_PART_NEEDLES, "The needles after the first, each as 'value key=value ...' (keys color, shape=straight, width, adjust, knobColor, knobRadius, motion=damped|ballistics, settle, peak=highest|lowest, hold, fall; words hidden, noKnob).")
// clang-format on

#define ORBIMETER_Q_PROPERTY(Type, name, setter, part, doc) \
  Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)
#define ORBIMETER_Q_CLASSINFO(Type, name, setter, part, doc) Q_CLASSINFO(#name, doc)
#define ORBIMETER_GETTER(Type, name, setter, part, doc) Type name() const;
#define ORBIMETER_SETTER(Type, name, setter, part, doc) void setter(const Type& name);
#define ORBIMETER_SIGNAL(Type, name, setter, part, doc) void name##Changed(const Type& name);

// Inside a front end's class, where Q_PROPERTYs go; the getters are public,
// the setters public slots and the signals signals. The front end defines the
// accessors by forwarding to OrbimeterSurface (one macro over the list in its
// .cpp).
#define ORBIMETER_DECLARE_PROPERTIES            \
  ORBIMETER_PROPERTY_LIST(ORBIMETER_Q_PROPERTY) \
  ORBIMETER_PROPERTY_LIST(ORBIMETER_Q_CLASSINFO)
#define ORBIMETER_DECLARE_GETTERS ORBIMETER_PROPERTY_LIST(ORBIMETER_GETTER)
#define ORBIMETER_DECLARE_SETTERS ORBIMETER_PROPERTY_LIST(ORBIMETER_SETTER)
#define ORBIMETER_DECLARE_SIGNALS ORBIMETER_PROPERTY_LIST(ORBIMETER_SIGNAL)

// The rest of a front end's surface, beside the list: the counts, the needle
// and zone objects, and the gauge's events as signals.
#define ORBIMETER_DECLARE_COUNTS                                                     \
  Q_PROPERTY(int needleCount READ needleCount NOTIFY needleCountChanged)             \
  Q_PROPERTY(int zoneCount READ zoneCount NOTIFY zoneCountChanged)                   \
  Q_PROPERTY(double displayedValue READ displayedValue NOTIFY displayedValueChanged) \
  Q_CLASSINFO("needleCount", "How many needles the gauge has.")                      \
  Q_CLASSINFO("zoneCount", "How many zones the scale has.")                          \
  Q_CLASSINFO("displayedValue",                                                      \
              "Where needle 0 is drawn: value, or on its way there (needleMotion); announced frame by frame.")

// Public. Needle index (0 is the one value moves) and zone index (in the
// sorted zones) as Qt objects, kept by the front end; null for an index out
// of range. addNeedle adds a needle after the last, as a new needle is (at 0,
// black, an arrow). addZone adds a band from `from` to `to` (scale units, or
// percent with zonesAsPercentage) in color: a zone ends its band and the band
// starts where the zone below ends, so an invisible zone up to `from` comes
// first when the band below ends short of it; it returns the new zone.
#define ORBIMETER_DECLARE_ITEM_ACCESS                                              \
  int needleCount() const;                                                         \
  int zoneCount() const;                                                           \
  double displayedValue() const;                                                   \
  Q_INVOKABLE OrbimeterNeedle* needle(int index);                                  \
  Q_INVOKABLE OrbimeterZone* zone(int index);                                      \
  Q_INVOKABLE OrbimeterNeedle* addNeedle();                                        \
  Q_INVOKABLE void removeNeedle(int index);                                        \
  Q_INVOKABLE OrbimeterZone* addZone(double from, double to, const QColor& color); \
  Q_INVOKABLE void removeZone(int index);                                          \
  Q_INVOKABLE void clearZones();

// Signals. errorOccurred: a handler of the gauge (a zone event, a paint
// event) threw; the message also goes to qWarning and the program goes on.
// needleZoneExited / needleZoneEntered: a needle (its index in the gauge's
// needles) left, or entered, a zone (its index in the sorted zones); the exit
// comes first. painted: after every paint of the gauge, with the seconds it
// took.
#define ORBIMETER_DECLARE_EVENT_SIGNALS         \
  void needleCountChanged(int count);           \
  void zoneCountChanged(int count);             \
  void displayedValueChanged(double value);     \
  void errorOccurred(const QString& message);   \
  void needleZoneEntered(int needle, int zone); \
  void needleZoneExited(int needle, int zone);  \
  void painted(double seconds);
