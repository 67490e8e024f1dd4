// SPDX-License-Identifier: MIT
#pragma once
// The gauge in Qt's types, for every Qt front end: each property of
// OrbimeterProperties.h read from and written to the gauge (nothing is kept
// here), the needles' and zones' own properties, and the text forms in
// which Designer stores zones and needles. Setters go through the gauge's
// own setters, so its ranges and clamping hold; the gauge then reports the
// change, which the front end announces. What a front end's own code calls
// is exported for the QML module (ORBIMETER_PRIVATE_EXPORT).
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

#include "orbimeter/OrbimeterProperties.h"
#include "orbimeter_private_export.h"
#include "toolkit/core/colors.h"

namespace orbimeter {
class TCustomOrbimeter;
class TOrbimeter;
class TFont;
class TNeedle;
class TZone;
}  // namespace orbimeter

struct OrbimeterSurface {
#define ORBIMETER_SURFACE_ACCESSORS(Type, name, setter, part, doc)                     \
  ORBIMETER_PRIVATE_EXPORT static Type name(const orbimeter::TCustomOrbimeter& gauge); \
  ORBIMETER_PRIVATE_EXPORT static void setter(orbimeter::TCustomOrbimeter& gauge, const Type& value);
  ORBIMETER_PROPERTY_LIST(ORBIMETER_SURFACE_ACCESSORS)
#undef ORBIMETER_SURFACE_ACCESSORS

  // The parts of the gauge each property of the list depends on, by name.
  static const QHash<QByteArray, unsigned>& Parts();

  // A needle's and a zone's own properties; a null needle or zone reads as a
  // new one would and ignores writes.
  ORBIMETER_PRIVATE_EXPORT static orbimeter::TNeedle* Needle(const orbimeter::TCustomOrbimeter& gauge, int index);
  static double NeedleValue(const orbimeter::TNeedle* needle);
  static void SetNeedleValue(orbimeter::TNeedle* needle, double value);
  static QColor NeedleColor(const orbimeter::TNeedle* needle);
  static void SetNeedleColor(orbimeter::TNeedle* needle, const QColor& color);
  static Orbimeter::NeedleShape NeedleShape(const orbimeter::TNeedle* needle);
  static void SetNeedleShape(orbimeter::TNeedle* needle, Orbimeter::NeedleShape shape);
  static int NeedleWidth(const orbimeter::TNeedle* needle);
  static void SetNeedleWidth(orbimeter::TNeedle* needle, int width);
  static int NeedleAdjustLength(const orbimeter::TNeedle* needle);
  static void SetNeedleAdjustLength(orbimeter::TNeedle* needle, int adjust);
  static bool NeedleVisible(const orbimeter::TNeedle* needle);
  static void SetNeedleVisible(orbimeter::TNeedle* needle, bool visible);
  static QColor KnobColor(const orbimeter::TNeedle* needle);
  static void SetKnobColor(orbimeter::TNeedle* needle, const QColor& color);
  static int KnobRadius(const orbimeter::TNeedle* needle);
  static void SetKnobRadius(orbimeter::TNeedle* needle, int radius);
  static bool KnobVisible(const orbimeter::TNeedle* needle);
  static void SetKnobVisible(orbimeter::TNeedle* needle, bool visible);
  static Orbimeter::NeedleMotion NeedleMotion(const orbimeter::TNeedle* needle);
  static void SetNeedleMotion(orbimeter::TNeedle* needle, Orbimeter::NeedleMotion motion);
  static int NeedleSettleTime(const orbimeter::TNeedle* needle);
  static void SetNeedleSettleTime(orbimeter::TNeedle* needle, int milliseconds);
  static Orbimeter::PeakMarker NeedlePeakMarker(const orbimeter::TNeedle* needle);
  static void SetNeedlePeakMarker(orbimeter::TNeedle* needle, Orbimeter::PeakMarker marker);
  static int NeedlePeakHold(const orbimeter::TNeedle* needle);
  static void SetNeedlePeakHold(orbimeter::TNeedle* needle, int milliseconds);
  static double NeedlePeakFallRate(const orbimeter::TNeedle* needle);
  static void SetNeedlePeakFallRate(orbimeter::TNeedle* needle, double percentPerSecond);
  ORBIMETER_PRIVATE_EXPORT static double NeedleDisplayedValue(const orbimeter::TNeedle* needle);

  static double ZoneUpperEnd(const orbimeter::TZone* zone);
  static void SetZoneUpperEnd(orbimeter::TZone* zone, double upperEnd);
  static QColor ZoneColor(const orbimeter::TZone* zone);
  static void SetZoneColor(orbimeter::TZone* zone, const QColor& color);
  static bool ZoneVisible(const orbimeter::TZone* zone);
  static void SetZoneVisible(orbimeter::TZone* zone, bool visible);

  // The band [from, to] in the zones' units: a zone up to `to` in color,
  // after an invisible one up to `from` when the band below ends short of
  // it. Returns the index of the new zone.
  ORBIMETER_PRIVATE_EXPORT static int AddZone(orbimeter::TCustomOrbimeter& gauge, double from, double to,
                                              const QColor& color);

  // The text forms (docs/qt-properties.md): a zone as "upperEnd #rrggbb",
  // with " hidden" when invisible; a needle as "value key=value…".
  static QString ZoneText(const orbimeter::TZone& zone);
  static bool ReadZone(const QString& text, orbimeter::TZone& zone);
  static QString NeedleText(const orbimeter::TNeedle& needle);
  static bool ReadNeedle(const QString& text, orbimeter::TNeedle& needle);

  // The drawing service, started for the gauges when the program did not
  // start it, and stopped when the Qt application that they lived in goes.
  ORBIMETER_PRIVATE_EXPORT static void EnsureDrawingService();
  // For tests: the drawing service's first load opens this library instead
  // of cairo (one that is missing shows the paths without it). Whether the
  // service is loaded.
  ORBIMETER_PRIVATE_EXPORT static bool LoadDrawingLibrary(const char* libraryName);

  // Frees a front end's gauge when the front end goes: at once, or, when the
  // front end went from inside one of the gauge's own events (InsideItsEvent),
  // once the event loop comes round, so that the gauge's code below that
  // event finishes on a whole object.
  ORBIMETER_PRIVATE_EXPORT static void DisposeGauge(std::unique_ptr<orbimeter::TOrbimeter> gauge, bool InsideItsEvent);
};

// Colours: a toolkit colour (red in the lowest byte, or a system colour,
// resolved) as a QColor, and a QColor as the toolkit's RGB. clNone reads as
// an invalid QColor; an invalid QColor is not written. Alpha is not kept:
// the gauge draws every colour opaque.
QColor OrbimeterQColor(orbimeter::TColor color);
orbimeter::TColor OrbimeterTColor(const QColor& color);
// A toolkit font as a QFont (family, point size, bold, italic, underline,
// strike-out) and the other way round, keeping the font's colour.
QFont OrbimeterQFont(const orbimeter::TFont& font);
void OrbimeterAssignFont(orbimeter::TFont& font, const QFont& value);
