#pragma once
// The gauge's properties in Qt's terms, written once for every Qt front end.
// Each entry is X(Type, name, setter, part): moc expands the list inside a
// front end's class (ORBIMETER_DECLARE_PROPERTIES), so the widget and any
// later front end declare the same Q_PROPERTYs, accessors and NOTIFY
// signals; part says which kind of change in the gauge can touch it (for
// the announcements). The order is the order in which Designer writes and
// uic sets them: the scale's options before the zones they concern.
//
// Needle 0 and its knob are the needle* and knob* properties; the needles
// after it are extraNeedles, every needle also through needle(index).
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "orbimeter/OrbimeterTypes.h"

// The parts, as the gauge names its changes (look, needles, zones).
#define ORBIMETER_PART_LOOK 1u
#define ORBIMETER_PART_NEEDLES 2u
#define ORBIMETER_PART_ZONES 4u

// clang-format off
#define ORBIMETER_PROPERTY_LIST(X) \
  X(QColor, faceColor, setFaceColor, ORBIMETER_PART_LOOK) \
  X(QFont, captionFont, setCaptionFont, ORBIMETER_PART_LOOK) \
  X(QColor, captionColor, setCaptionColor, ORBIMETER_PART_LOOK) \
  X(Orbimeter::CaptionLayout, captionLayout, setCaptionLayout, ORBIMETER_PART_LOOK) \
  X(Orbimeter::BevelCut, bevelOuter, setBevelOuter, ORBIMETER_PART_LOOK) \
  X(Orbimeter::BevelCut, bevelInner, setBevelInner, ORBIMETER_PART_LOOK) \
  X(int, bevelWidth, setBevelWidth, ORBIMETER_PART_LOOK) \
  X(QColor, bevelHighlightColor, setBevelHighlightColor, ORBIMETER_PART_LOOK) \
  X(QColor, bevelShadowColor, setBevelShadowColor, ORBIMETER_PART_LOOK) \
  X(Orbimeter::BorderStyle, borderStyle, setBorderStyle, ORBIMETER_PART_LOOK) \
  X(int, borderWidth, setBorderWidth, ORBIMETER_PART_LOOK) \
  X(Orbimeter::ScaleAlignment, scaleAlignment, setScaleAlignment, ORBIMETER_PART_LOOK) \
  X(int, scaleAngle, setScaleAngle, ORBIMETER_PART_LOOK) \
  X(int, scaleAngleOffset, setScaleAngleOffset, ORBIMETER_PART_LOOK) \
  X(Orbimeter::ScaleDirection, scaleDirection, setScaleDirection, ORBIMETER_PART_LOOK) \
  X(int, scaleWidth, setScaleWidth, ORBIMETER_PART_LOOK) \
  X(int, scaleMargin, setScaleMargin, ORBIMETER_PART_LOOK) \
  X(bool, scaleVisible, setScaleVisible, ORBIMETER_PART_LOOK) \
  X(bool, showZones, setShowZones, ORBIMETER_PART_LOOK) \
  X(bool, zonesAsPercentage, setZonesAsPercentage, ORBIMETER_PART_LOOK) \
  X(bool, showMajorTicks, setShowMajorTicks, ORBIMETER_PART_LOOK) \
  X(bool, showMinorTicks, setShowMinorTicks, ORBIMETER_PART_LOOK) \
  X(bool, showLabels, setShowLabels, ORBIMETER_PART_LOOK) \
  X(bool, hideFirstLabel, setHideFirstLabel, ORBIMETER_PART_LOOK) \
  X(bool, hideLastLabel, setHideLastLabel, ORBIMETER_PART_LOOK) \
  X(bool, showMinimumIndicator, setShowMinimumIndicator, ORBIMETER_PART_LOOK) \
  X(bool, showMaximumIndicator, setShowMaximumIndicator, ORBIMETER_PART_LOOK) \
  X(bool, pictureCentered, setPictureCentered, ORBIMETER_PART_LOOK) \
  X(bool, pictureStretched, setPictureStretched, ORBIMETER_PART_LOOK) \
  X(bool, pictureTransparent, setPictureTransparent, ORBIMETER_PART_LOOK) \
  X(int, ticksOffset, setTicksOffset, ORBIMETER_PART_LOOK) \
  X(QColor, majorTickColor, setMajorTickColor, ORBIMETER_PART_LOOK) \
  X(int, majorTickCount, setMajorTickCount, ORBIMETER_PART_LOOK) \
  X(int, majorTickLength, setMajorTickLength, ORBIMETER_PART_LOOK) \
  X(int, majorTickWidth, setMajorTickWidth, ORBIMETER_PART_LOOK) \
  X(Orbimeter::TickShape, majorTickShape, setMajorTickShape, ORBIMETER_PART_LOOK) \
  X(QColor, minorTickColor, setMinorTickColor, ORBIMETER_PART_LOOK) \
  X(int, minorTickCount, setMinorTickCount, ORBIMETER_PART_LOOK) \
  X(int, minorTickLength, setMinorTickLength, ORBIMETER_PART_LOOK) \
  X(int, minorTickWidth, setMinorTickWidth, ORBIMETER_PART_LOOK) \
  X(Orbimeter::TickShape, minorTickShape, setMinorTickShape, ORBIMETER_PART_LOOK) \
  X(QFont, labelFont, setLabelFont, ORBIMETER_PART_LOOK) \
  X(QColor, labelColor, setLabelColor, ORBIMETER_PART_LOOK) \
  X(int, labelDecimals, setLabelDecimals, ORBIMETER_PART_LOOK) \
  X(QColor, defaultZoneColor, setDefaultZoneColor, ORBIMETER_PART_LOOK) \
  X(QStringList, zones, setZones, ORBIMETER_PART_ZONES) \
  X(QColor, needleColor, setNeedleColor, ORBIMETER_PART_NEEDLES) \
  X(Orbimeter::NeedleShape, needleShape, setNeedleShape, ORBIMETER_PART_NEEDLES) \
  X(int, needleWidth, setNeedleWidth, ORBIMETER_PART_NEEDLES) \
  X(int, needleAdjustLength, setNeedleAdjustLength, ORBIMETER_PART_NEEDLES) \
  X(bool, needleVisible, setNeedleVisible, ORBIMETER_PART_NEEDLES) \
  X(QColor, knobColor, setKnobColor, ORBIMETER_PART_NEEDLES) \
  X(int, knobRadius, setKnobRadius, ORBIMETER_PART_NEEDLES) \
  X(bool, knobVisible, setKnobVisible, ORBIMETER_PART_NEEDLES) \
  X(QStringList, extraNeedles, setExtraNeedles, ORBIMETER_PART_NEEDLES)
// clang-format on

#define ORBIMETER_Q_PROPERTY(Type, name, setter, part) \
  Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)
#define ORBIMETER_ACCESSORS(Type, name, setter, part) \
  Type name() const;                                  \
  void setter(const Type& name);
#define ORBIMETER_SIGNAL(Type, name, setter, part) void name##Changed(const Type& name);

// Inside a front end's class, where Q_PROPERTYs go; the accessors are public
// and the signals are signals. The front end defines the accessors by
// forwarding to OrbimeterSurface (ORBIMETER_FORWARD_PROPERTIES in its .cpp).
#define ORBIMETER_DECLARE_PROPERTIES ORBIMETER_PROPERTY_LIST(ORBIMETER_Q_PROPERTY)
#define ORBIMETER_DECLARE_ACCESSORS ORBIMETER_PROPERTY_LIST(ORBIMETER_ACCESSORS)
#define ORBIMETER_DECLARE_SIGNALS ORBIMETER_PROPERTY_LIST(ORBIMETER_SIGNAL)
