// SPDX-License-Identifier: MIT
#pragma once
// The gauge in Qt's types, for every Qt front end: each property of
// OrbimeterProperties.h read from and written to the gauge (nothing is kept
// here), the needles' and zones' own properties, and the text forms in
// which Designer stores zones and needles. Setters go through the gauge's
// own setters, so its ranges and clamping hold; the gauge then reports the
// change, which the front end announces.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

#include "orbimeter/OrbimeterProperties.h"
#include "toolkit/core/colors.h"

class TCustomOrbimeter;
class TOrbimeter;
class TFont;
class TNeedle;
class TZone;

struct OrbimeterSurface {
#define ORBIMETER_SURFACE_ACCESSORS(Type, name, setter, part, doc) \
  static Type name(const TCustomOrbimeter& gauge);            \
  static void setter(TCustomOrbimeter& gauge, const Type& value);
  ORBIMETER_PROPERTY_LIST(ORBIMETER_SURFACE_ACCESSORS)
#undef ORBIMETER_SURFACE_ACCESSORS

  // The parts of the gauge each property of the list depends on, by name.
  static const QHash<QByteArray, unsigned>& Parts();

  // A needle's and a zone's own properties; a null needle or zone reads as a
  // new one would and ignores writes.
  static TNeedle* Needle(const TCustomOrbimeter& gauge, int index);
  static double NeedleValue(const TNeedle* needle);
  static void SetNeedleValue(TNeedle* needle, double value);
  static QColor NeedleColor(const TNeedle* needle);
  static void SetNeedleColor(TNeedle* needle, const QColor& color);
  static Orbimeter::NeedleShape NeedleShape(const TNeedle* needle);
  static void SetNeedleShape(TNeedle* needle, Orbimeter::NeedleShape shape);
  static int NeedleWidth(const TNeedle* needle);
  static void SetNeedleWidth(TNeedle* needle, int width);
  static int NeedleAdjustLength(const TNeedle* needle);
  static void SetNeedleAdjustLength(TNeedle* needle, int adjust);
  static bool NeedleVisible(const TNeedle* needle);
  static void SetNeedleVisible(TNeedle* needle, bool visible);
  static QColor KnobColor(const TNeedle* needle);
  static void SetKnobColor(TNeedle* needle, const QColor& color);
  static int KnobRadius(const TNeedle* needle);
  static void SetKnobRadius(TNeedle* needle, int radius);
  static bool KnobVisible(const TNeedle* needle);
  static void SetKnobVisible(TNeedle* needle, bool visible);
  static Orbimeter::NeedleMotion NeedleMotion(const TNeedle* needle);
  static void SetNeedleMotion(TNeedle* needle, Orbimeter::NeedleMotion motion);
  static int NeedleSettleTime(const TNeedle* needle);
  static void SetNeedleSettleTime(TNeedle* needle, int milliseconds);
  static Orbimeter::PeakMarker NeedlePeakMarker(const TNeedle* needle);
  static void SetNeedlePeakMarker(TNeedle* needle, Orbimeter::PeakMarker marker);
  static int NeedlePeakHold(const TNeedle* needle);
  static void SetNeedlePeakHold(TNeedle* needle, int milliseconds);
  static double NeedlePeakFallRate(const TNeedle* needle);
  static void SetNeedlePeakFallRate(TNeedle* needle, double percentPerSecond);
  static double NeedleDisplayedValue(const TNeedle* needle);

  static double ZoneUpperEnd(const TZone* zone);
  static void SetZoneUpperEnd(TZone* zone, double upperEnd);
  static QColor ZoneColor(const TZone* zone);
  static void SetZoneColor(TZone* zone, const QColor& color);
  static bool ZoneVisible(const TZone* zone);
  static void SetZoneVisible(TZone* zone, bool visible);

  // The band [from, to] in the zones' units: a zone up to `to` in color,
  // after an invisible one up to `from` when the band below ends short of
  // it. Returns the index of the new zone.
  static int AddZone(TCustomOrbimeter& gauge, double from, double to, const QColor& color);

  // The text forms (docs/qt-properties.md): a zone as "upperEnd #rrggbb",
  // with " hidden" when invisible; a needle as "value key=value…".
  static QString ZoneText(const TZone& zone);
  static bool ReadZone(const QString& text, TZone& zone);
  static QString NeedleText(const TNeedle& needle);
  static bool ReadNeedle(const QString& text, TNeedle& needle);
};

// The drawing service, started for the gauges when the program did not
// start it, and stopped when the Qt application that they lived in goes.
void OrbimeterEnsureDrawingService();

// Frees a front end's gauge when the front end goes: at once, or, when the
// front end went from inside one of the gauge's own events (InsideItsEvent),
// once the event loop comes round, so that the gauge's code below that event
// finishes on a whole object.
void OrbimeterDisposeGauge(std::unique_ptr<TOrbimeter> gauge, bool InsideItsEvent);

// Colours: a toolkit colour (red in the lowest byte, or a system colour,
// resolved) as a QColor, and a QColor as the toolkit's RGB. clNone reads as
// an invalid QColor; an invalid QColor is not written. Alpha is not kept:
// the gauge draws every colour opaque.
QColor OrbimeterQColor(TColor color);
TColor OrbimeterTColor(const QColor& color);
// A toolkit font as a QFont (family, point size, bold, italic, underline,
// strike-out) and the other way round, keeping the font's colour.
QFont OrbimeterQFont(const TFont& font);
void OrbimeterAssignFont(TFont& font, const QFont& value);
