// SPDX-License-Identifier: MIT
#include "orbimeter_surface.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/DynamicGDIPlusAPI.h"
#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/font.h"

using namespace orbimeter;

void OrbimeterSurface::EnsureDrawingService() {
  StartGdiPlusOnDemand();
  static QPointer<QCoreApplication> stopsWith;
  // The post routine is registered once for each application object. When that object is destroyed
  // the QPointer turns null, so the next application differs from it and registers again. With no
  // application at all both sides are null, and the service is started without a routine to stop
  // it.
  if (stopsWith == QCoreApplication::instance()) return;
  stopsWith = QCoreApplication::instance();
  qAddPostRoutine(StopGdiPlusOnDemand);
}

bool OrbimeterSurface::LoadDrawingLibrary(const char* libraryName) { return LoadGDIPlus(libraryName); }

namespace {

// Holds a gauge until the event loop comes round (deleteLater).
class OrbimeterGaugeDisposal final : public QObject {
 public:
  // Takes over the gauge, which from then on lives exactly as long as this object.
  explicit OrbimeterGaugeDisposal(std::unique_ptr<TOrbimeter> gauge) : gauge_(std::move(gauge)) {}

 private:
  std::unique_ptr<TOrbimeter> gauge_;
};

}  // namespace

// The gauge is handed over for good. Inside one of its own events its code is still on the call
// stack, so it moves into a disposal object that deleteLater destroys from the event loop.
// Otherwise it is still owned by the parameter and is destroyed with it as the call ends.
void OrbimeterSurface::DisposeGauge(std::unique_ptr<TOrbimeter> gauge, bool InsideItsEvent) {
  if (InsideItsEvent) (new OrbimeterGaugeDisposal(std::move(gauge)))->deleteLater();
}

// ---- colours and fonts ----

QColor OrbimeterQColor(TColor color) {
  // clNone becomes an invalid QColor, the one value that the colour setters ignore, so writing
  // back what was read does not turn "no colour" into black.
  if (color == clNone) return {};
  const std::uint32_t rgb = ColorToRGB(color);
  // Only the three channels are kept, so a colour that is read and written back is stored as plain
  // RGB, whatever constant the gauge held before.
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Alpha is lost here. An invalid colour would come out as black, so the callers in this file test
// isValid first.
TColor OrbimeterTColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return RGB(rgb.red(), rgb.green(), rgb.blue());
}

QFont OrbimeterQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.Name()));
  // Qt refuses a point size of zero or less, so a font whose Size is 0 or negative reads as 1
  // point.
  f.setPointSize(std::max(1, font.Size()));
  f.setBold(font.Style().Contains(fsBold));
  f.setItalic(font.Style().Contains(fsItalic));
  f.setUnderline(font.Style().Contains(fsUnderline));
  f.setStrikeOut(font.Style().Contains(fsStrikeOut));
  return f;
}

void OrbimeterAssignFont(TFont& font, const QFont& value) {
  // One assignment, so the gauge reports one change.
  TFont next;
  // Starting from a copy keeps what a QFont does not carry, above all the colour, which is a
  // property of its own (captionColor, labelColor).
  next.Assign(&font);
  next.SetName(value.family().toStdString());
  // A QFont sized in pixels has a pointSize of -1, so its pixel size is used instead, as a
  // negative height: 16 pixels become SetHeight(-16). If neither size is positive, the font keeps
  // the size it had.
  if (value.pointSize() > 0) next.SetSize(value.pointSize());
  else if (value.pixelSize() > 0) next.SetHeight(-value.pixelSize());
  // The set starts empty, so a style that the new font lacks is taken away and not just left as it
  // was.
  TFontStyles style;
  if (value.bold()) style.Include(fsBold);
  if (value.italic()) style.Include(fsItalic);
  if (value.underline()) style.Include(fsUnderline);
  if (value.strikeOut()) style.Include(fsStrikeOut);
  next.SetStyle(style);
  // Both fonts are compared in their Qt form, the one a front end reads. If that would not change,
  // the gauge's font is not touched and no change is reported.
  if (OrbimeterQFont(next) != OrbimeterQFont(font)) font.Assign(&next);
}

namespace {

// Colour setters of the gauge take a TColor; an invalid QColor is ignored.
template <class Object, class Setter>
void SetOrbimeterColor(Object* object, Setter setter, const QColor& color) {
  // The object may be null, as for the knob of a needle that is gone; the call then does nothing.
  if (object && color.isValid()) (object->*setter)(OrbimeterTColor(color));
}

// An enumeration from Qt, as the gauge's own, when it is one of its values.
template <class GaugeEnum, class QtEnum>
bool OrbimeterEnum(QtEnum value, int count, GaugeEnum& out) {
  // count is one more than the last value, so with a count of 2 the values 0 and 1 pass while -1
  // and 2 fail. The number is taken over as it is, which needs both enumerations to list their
  // values in the same order. On failure out is left unset and must not be read.
  const int v = static_cast<int>(value);
  if (v < 0 || v >= count) return false;
  out = static_cast<GaugeEnum>(v);
  return true;
}

bool OrbimeterHasScaleOption(const TCustomOrbimeter& g, TScaleOption o) { return g.Scale()->Options().Contains(o); }

void OrbimeterSetScaleOption(TCustomOrbimeter& g, TScaleOption o, bool on) {
  // SetOptions takes the whole set, so the current one is copied, one flag is changed in the copy
  // and all of it is stored. Building a set from the one flag would clear the others.
  TScaleOptions options = g.Scale()->Options();
  if (on) options.Include(o);
  else options.Exclude(o);
  g.Scale()->SetOptions(options);
}

TNeedle* OrbimeterFirstNeedle(const TCustomOrbimeter& g) { return OrbimeterSurface::Needle(g, 0); }

// The limit that a limit of value takes along when it crosses it: the
// scale's own gap beside it, as long as a double still tells that from
// value; else the next double, so that the range a front end reports is
// never empty either.
long double OrbimeterLimitAbove(double value) {
  const long double above = ScaleGapAbove(value);
  // The test is made in double because that is what a front end reads back. Near 1e16 doubles lie
  // 2 apart, so a gap of 0.5 would round away and both limits would read the same; nextafter then
  // gives 1e16 + 2.
  return static_cast<double>(above) > value ? above : std::nextafter(value, std::numeric_limits<double>::infinity());
}

long double OrbimeterLimitBelow(double value) {
  const long double below = ScaleGapBelow(value);
  // The mirror of OrbimeterLimitAbove: where the gap rounds away, 1e16 takes the other limit to
  // 1e16 - 2.
  return static_cast<double>(below) < value ? below : std::nextafter(value, -std::numeric_limits<double>::infinity());
}

// Writes the fewest digits that still read back as the same double, with a decimal point in every
// locale: 0.1 gives "0.1". The text forms of zones and needles rely on this to survive being
// written and read.
QString OrbimeterShortestNumber(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

}  // namespace

// ---- the gauge ----

#define ORBIMETER_PART_ENTRY(Type, name, setter, part, doc) {QByteArrayLiteral(#name), part},
// The keys are property names, the form in which OrbimeterAnnouncer looks them up, and the values
// are the parts of the gauge that can change the property. displayedValue needs two parts, since
// it can change with the needles and also while one of them is in motion.
const QHash<QByteArray, unsigned>& OrbimeterSurface::Parts() {
  // The list's, and those a front end declares itself.
  static const QHash<QByteArray, unsigned> parts{
      ORBIMETER_PROPERTY_LIST(ORBIMETER_PART_ENTRY)  //
      {"needleCount", ORBIMETER_PART_NEEDLES},
      {"displayedValue", ORBIMETER_PART_NEEDLES | ORBIMETER_PART_MOTION},
      {"zoneCount", ORBIMETER_PART_ZONES},
  };
  return parts;
}
#undef ORBIMETER_PART_ENTRY

// A limit that crosses the other takes it along before it is stored, where
// the scale itself would stop it short: a form sets the minimum first, and a
// range above the default maximum must still arrive whole. A slot on the
// first change may delete the front end; its gauge lives on until the event
// is over and reports to no one, so the second setter is harmless.
double OrbimeterSurface::minimum(const TCustomOrbimeter& g) { return static_cast<double>(g.Scale()->Min()); }
void OrbimeterSurface::setMinimum(TCustomOrbimeter& g, const double& v) {
  TScale* scale = g.Scale();
  // Only a finite value may move the other limit. NaN and the infinities go to the scale's own
  // setter alone.
  if (std::isfinite(v)) {
    const long double above = OrbimeterLimitAbove(v);
    // With a range of 0 to 100, a minimum of 500 first takes the maximum to just above 500, and
    // SetMin then stores 500 unshortened. A maximum of 800 set afterwards gives 500 to 800. A
    // maximum that is already high enough stays as it is.
    if (scale->Max() < above) scale->SetMax(above);
  }
  scale->SetMin(v);
}
double OrbimeterSurface::maximum(const TCustomOrbimeter& g) { return static_cast<double>(g.Scale()->Max()); }
void OrbimeterSurface::setMaximum(TCustomOrbimeter& g, const double& v) {
  TScale* scale = g.Scale();
  if (std::isfinite(v)) {
    const long double below = OrbimeterLimitBelow(v);
    // The same in the other direction: with a range of 500 to 800, a maximum of 100 first takes
    // the minimum to just below 100. Storing the maximum first would let the scale stop it at the
    // old minimum.
    if (scale->Min() > below) scale->SetMin(below);
  }
  scale->SetMax(v);
}
// A NaN is ignored, as by Qt's own ranges (the gauge would take it as the
// minimum).
double OrbimeterSurface::value(const TCustomOrbimeter& g) { return static_cast<double>(g.Position()); }
void OrbimeterSurface::setValue(TCustomOrbimeter& g, const double& v) {
  // Infinities still go through to the gauge, unlike in SetNeedleValue, which takes finite values
  // only.
  if (!std::isnan(v)) g.SetPosition(v);
}
QString OrbimeterSurface::caption(const TCustomOrbimeter& g) { return QString::fromStdString(g.Caption()); }
void OrbimeterSurface::setCaption(TCustomOrbimeter& g, const QString& v) {
  // The same caption again does not reach the gauge, so a two-way binding that writes back what it
  // has just read causes no change.
  if (v != caption(g)) g.SetCaption(v.toStdString());
}
bool OrbimeterSurface::antialiased(const TCustomOrbimeter& g) { return g.UseGDIPlus(); }
void OrbimeterSurface::setAntialiased(TCustomOrbimeter& g, const bool& v) {
  // The service has to run before the gauge is switched over, since it may draw through it from
  // then on. Switching back does not stop the service.
  if (v) EnsureDrawingService();
  g.SetUseGDIPlus(v);
}

QColor OrbimeterSurface::faceColor(const TCustomOrbimeter& g) { return OrbimeterQColor(g.Color()); }
void OrbimeterSurface::setFaceColor(TCustomOrbimeter& g, const QColor& v) {
  SetOrbimeterColor(&g, &TCustomOrbimeter::SetColor, v);
}
QFont OrbimeterSurface::captionFont(const TCustomOrbimeter& g) { return OrbimeterQFont(*g.Font()); }
// Writes into the gauge's own font object and leaves its colour alone, so captionFont and
// captionColor can be set in either order.
void OrbimeterSurface::setCaptionFont(TCustomOrbimeter& g, const QFont& v) { OrbimeterAssignFont(*g.Font(), v); }
QColor OrbimeterSurface::captionColor(const TCustomOrbimeter& g) { return OrbimeterQColor(g.Font()->Color()); }
void OrbimeterSurface::setCaptionColor(TCustomOrbimeter& g, const QColor& v) {
  SetOrbimeterColor(g.Font(), &TFont::SetColor, v);
}
Orbimeter::CaptionLayout OrbimeterSurface::captionLayout(const TCustomOrbimeter& g) {
  // The cast is unchecked, as in the other enumeration getters: it is right only while the
  // Orbimeter enumerations give their values the same numbers as the gauge's.
  return static_cast<Orbimeter::CaptionLayout>(g.CaptionLayout());
}
void OrbimeterSurface::setCaptionLayout(TCustomOrbimeter& g, const Orbimeter::CaptionLayout& v) {
  // A number outside the enumeration is ignored. l gets its value inside the condition and is read
  // only when that succeeded. A value added after clTop would have to move this bound, and the
  // same goes for the other enumeration setters.
  if (TCaptionLayout l; OrbimeterEnum(v, clTop + 1, l)) g.SetCaptionLayout(l);
}
Orbimeter::BevelCut OrbimeterSurface::bevelOuter(const TCustomOrbimeter& g) {
  return static_cast<Orbimeter::BevelCut>(g.BevelOuter());
}
void OrbimeterSurface::setBevelOuter(TCustomOrbimeter& g, const Orbimeter::BevelCut& v) {
  if (TBevelCut c; OrbimeterEnum(v, bvSpace + 1, c)) g.SetBevelOuter(c);
}
Orbimeter::BevelCut OrbimeterSurface::bevelInner(const TCustomOrbimeter& g) {
  return static_cast<Orbimeter::BevelCut>(g.BevelInner());
}
void OrbimeterSurface::setBevelInner(TCustomOrbimeter& g, const Orbimeter::BevelCut& v) {
  if (TBevelCut c; OrbimeterEnum(v, bvSpace + 1, c)) g.SetBevelInner(c);
}
int OrbimeterSurface::bevelWidth(const TCustomOrbimeter& g) { return g.BevelWidth(); }
void OrbimeterSurface::setBevelWidth(TCustomOrbimeter& g, const int& v) { g.SetBevelWidth(v); }
QColor OrbimeterSurface::bevelHighlightColor(const TCustomOrbimeter& g) {
  return OrbimeterQColor(g.BevelHighLightColor());
}
void OrbimeterSurface::setBevelHighlightColor(TCustomOrbimeter& g, const QColor& v) {
  SetOrbimeterColor(&g, &TCustomOrbimeter::SetBevelHighLightColor, v);
}
QColor OrbimeterSurface::bevelShadowColor(const TCustomOrbimeter& g) { return OrbimeterQColor(g.BevelShadowColor()); }
void OrbimeterSurface::setBevelShadowColor(TCustomOrbimeter& g, const QColor& v) {
  SetOrbimeterColor(&g, &TCustomOrbimeter::SetBevelShadowColor, v);
}
Orbimeter::BorderStyle OrbimeterSurface::borderStyle(const TCustomOrbimeter& g) {
  return static_cast<Orbimeter::BorderStyle>(g.BorderStyle());
}
void OrbimeterSurface::setBorderStyle(TCustomOrbimeter& g, const Orbimeter::BorderStyle& v) {
  if (TBorderStyle s; OrbimeterEnum(v, bsSingle + 1, s)) g.SetBorderStyle(s);
}
int OrbimeterSurface::borderWidth(const TCustomOrbimeter& g) { return g.BorderWidth(); }
void OrbimeterSurface::setBorderWidth(TCustomOrbimeter& g, const int& v) { g.SetBorderWidth(v); }

// ---- the scale ----

Orbimeter::ScaleAlignment OrbimeterSurface::scaleAlignment(const TCustomOrbimeter& g) {
  return static_cast<Orbimeter::ScaleAlignment>(g.Scale()->Align());
}
void OrbimeterSurface::setScaleAlignment(TCustomOrbimeter& g, const Orbimeter::ScaleAlignment& v) {
  if (TScaleAlignment a; OrbimeterEnum(v, saRightBottom + 1, a)) g.Scale()->SetAlign(a);
}
int OrbimeterSurface::scaleAngle(const TCustomOrbimeter& g) { return g.Scale()->Angle(); }
void OrbimeterSurface::setScaleAngle(TCustomOrbimeter& g, const int& v) { g.Scale()->SetAngle(v); }
int OrbimeterSurface::scaleAngleOffset(const TCustomOrbimeter& g) { return g.Scale()->AngleOffset(); }
void OrbimeterSurface::setScaleAngleOffset(TCustomOrbimeter& g, const int& v) { g.Scale()->SetAngleOffset(v); }
Orbimeter::ScaleDirection OrbimeterSurface::scaleDirection(const TCustomOrbimeter& g) {
  return static_cast<Orbimeter::ScaleDirection>(g.Scale()->Direction());
}
void OrbimeterSurface::setScaleDirection(TCustomOrbimeter& g, const Orbimeter::ScaleDirection& v) {
  if (TScaleDirection d; OrbimeterEnum(v, sdCCW + 1, d)) g.Scale()->SetDirection(d);
}
int OrbimeterSurface::scaleWidth(const TCustomOrbimeter& g) { return g.Scale()->Width(); }
void OrbimeterSurface::setScaleWidth(TCustomOrbimeter& g, const int& v) { g.Scale()->SetWidth(v); }
int OrbimeterSurface::scaleMargin(const TCustomOrbimeter& g) { return g.Scale()->Margin(); }
void OrbimeterSurface::setScaleMargin(TCustomOrbimeter& g, const int& v) { g.Scale()->SetMargin(v); }
bool OrbimeterSurface::scaleVisible(const TCustomOrbimeter& g) { return g.Scale()->Visible(); }
void OrbimeterSurface::setScaleVisible(TCustomOrbimeter& g, const bool& v) { g.Scale()->SetVisible(v); }
bool OrbimeterSurface::scaleContents(const TCustomOrbimeter& g) { return g.ScaleContents(); }
void OrbimeterSurface::setScaleContents(TCustomOrbimeter& g, const bool& v) { g.SetScaleContents(v); }

// Each of these properties is one flag in the scale's option set. The getter tests the flag and
// the setter changes it without touching its neighbours, so the order in which a form sets them
// does not matter.
#define ORBIMETER_OPTION(name, setter, option)                                                          \
  bool OrbimeterSurface::name(const TCustomOrbimeter& g) { return OrbimeterHasScaleOption(g, option); } \
  void OrbimeterSurface::setter(TCustomOrbimeter& g, const bool& v) { OrbimeterSetScaleOption(g, option, v); }
ORBIMETER_OPTION(showZones, setShowZones, soShowZones)
ORBIMETER_OPTION(zonesAsPercentage, setZonesAsPercentage, soZonesAsPercentage)
ORBIMETER_OPTION(showMajorTicks, setShowMajorTicks, soShowMajorTicks)
ORBIMETER_OPTION(showMinorTicks, setShowMinorTicks, soShowMinorTicks)
ORBIMETER_OPTION(showLabels, setShowLabels, soShowValues)
ORBIMETER_OPTION(hideFirstLabel, setHideFirstLabel, soHideFirstValue)
ORBIMETER_OPTION(hideLastLabel, setHideLastLabel, soHideLastValue)
ORBIMETER_OPTION(showMinimumIndicator, setShowMinimumIndicator, soShowIndicatorMin)
ORBIMETER_OPTION(showMaximumIndicator, setShowMaximumIndicator, soShowIndicatorMax)
ORBIMETER_OPTION(pictureCentered, setPictureCentered, soPictureCenter)
ORBIMETER_OPTION(pictureStretched, setPictureStretched, soPictureStretch)
ORBIMETER_OPTION(pictureTransparent, setPictureTransparent, soPictureTransparent)
#undef ORBIMETER_OPTION

int OrbimeterSurface::ticksOffset(const TCustomOrbimeter& g) { return g.Scale()->TicksOffset(); }
void OrbimeterSurface::setTicksOffset(TCustomOrbimeter& g, const int& v) { g.Scale()->SetTicksOffset(v); }

// Writes the five properties of one tick set. prefix and Prefix are pasted into the names and
// Ticks is the scale's accessor, so (major, Major, TicksMajor) gives majorTickColor and
// setMajorTickColor on TicksMajor(). A property added here appears for both sets and must be
// declared for both.
#define ORBIMETER_TICKS(prefix, Prefix, Ticks)                                                                 \
  QColor OrbimeterSurface::prefix##TickColor(const TCustomOrbimeter& g) {                                      \
    return OrbimeterQColor(g.Scale()->Ticks()->Color());                                                       \
  }                                                                                                            \
  void OrbimeterSurface::set##Prefix##TickColor(TCustomOrbimeter& g, const QColor& v) {                        \
    SetOrbimeterColor(g.Scale()->Ticks(), &TTicks::SetColor, v);                                               \
  }                                                                                                            \
  int OrbimeterSurface::prefix##TickCount(const TCustomOrbimeter& g) { return g.Scale()->Ticks()->Count(); }   \
  void OrbimeterSurface::set##Prefix##TickCount(TCustomOrbimeter& g, const int& v) {                           \
    g.Scale()->Ticks()->SetCount(v);                                                                           \
  }                                                                                                            \
  int OrbimeterSurface::prefix##TickLength(const TCustomOrbimeter& g) { return g.Scale()->Ticks()->Length(); } \
  void OrbimeterSurface::set##Prefix##TickLength(TCustomOrbimeter& g, const int& v) {                          \
    g.Scale()->Ticks()->SetLength(v);                                                                          \
  }                                                                                                            \
  int OrbimeterSurface::prefix##TickWidth(const TCustomOrbimeter& g) { return g.Scale()->Ticks()->Width(); }   \
  void OrbimeterSurface::set##Prefix##TickWidth(TCustomOrbimeter& g, const int& v) {                           \
    g.Scale()->Ticks()->SetWidth(v);                                                                           \
  }                                                                                                            \
  Orbimeter::TickShape OrbimeterSurface::prefix##TickShape(const TCustomOrbimeter& g) {                        \
    return static_cast<Orbimeter::TickShape>(g.Scale()->Ticks()->Shape());                                     \
  }                                                                                                            \
  void OrbimeterSurface::set##Prefix##TickShape(TCustomOrbimeter& g, const Orbimeter::TickShape& v) {          \
    if (TTickShape s; OrbimeterEnum(v, tsCircle + 1, s)) g.Scale()->Ticks()->SetShape(s);                      \
  }
ORBIMETER_TICKS(major, Major, TicksMajor)
ORBIMETER_TICKS(minor, Minor, TicksMinor)
#undef ORBIMETER_TICKS

QFont OrbimeterSurface::labelFont(const TCustomOrbimeter& g) { return OrbimeterQFont(*g.Scale()->Font()); }
// The labels use the scale's font, which is a different object from the caption's font on the
// gauge.
void OrbimeterSurface::setLabelFont(TCustomOrbimeter& g, const QFont& v) { OrbimeterAssignFont(*g.Scale()->Font(), v); }
QColor OrbimeterSurface::labelColor(const TCustomOrbimeter& g) { return OrbimeterQColor(g.Scale()->Font()->Color()); }
void OrbimeterSurface::setLabelColor(TCustomOrbimeter& g, const QColor& v) {
  SetOrbimeterColor(g.Scale()->Font(), &TFont::SetColor, v);
}
int OrbimeterSurface::labelDecimals(const TCustomOrbimeter& g) { return g.Scale()->Decimals(); }
void OrbimeterSurface::setLabelDecimals(TCustomOrbimeter& g, const int& v) { g.Scale()->SetDecimals(v); }
double OrbimeterSurface::labelStep(const TCustomOrbimeter& g) { return static_cast<double>(g.Scale()->LabelStep()); }
void OrbimeterSurface::setLabelStep(TCustomOrbimeter& g, const double& v) { g.Scale()->SetLabelStep(v); }
QString OrbimeterSurface::labelPrefix(const TCustomOrbimeter& g) {
  return QString::fromStdString(g.Scale()->LabelPrefix());
}
void OrbimeterSurface::setLabelPrefix(TCustomOrbimeter& g, const QString& v) {
  g.Scale()->SetLabelPrefix(v.toStdString());
}
QString OrbimeterSurface::labelSuffix(const TCustomOrbimeter& g) {
  return QString::fromStdString(g.Scale()->LabelSuffix());
}
void OrbimeterSurface::setLabelSuffix(TCustomOrbimeter& g, const QString& v) {
  g.Scale()->SetLabelSuffix(v.toStdString());
}
QColor OrbimeterSurface::defaultZoneColor(const TCustomOrbimeter& g) { return OrbimeterQColor(g.Scale()->Color()); }
void OrbimeterSurface::setDefaultZoneColor(TCustomOrbimeter& g, const QColor& v) {
  // The default zone colour is the scale's own Color and belongs to no zone.
  SetOrbimeterColor(g.Scale(), &TScale::SetColor, v);
}

// ---- zones ----

QStringList OrbimeterSurface::zones(const TCustomOrbimeter& g) {
  QStringList list;
  const TZones* zones = g.Scale()->Zones();
  // Lists the zones in the order the gauge keeps them, lowest upper end first, so a list written
  // in another order reads back sorted.
  for (int i = 0; i < zones->Count(); ++i) list << ZoneText(*zones->Items(i));
  return list;
}

void OrbimeterSurface::setZones(TCustomOrbimeter& g, const QStringList& v) {
  // Rebuilding replaces the zone objects and makes the views of the old ones invalid, so an equal
  // list must leave here. The comparison is by text: "30 green" is valid but reads back as "30
  // #008000", so setting it again does rebuild. This test has to stand above the pointer declared
  // next, which hides the function zones from there on.
  if (v == zones(g)) return;
  TZones* zones = g.Scale()->Zones();
  // One report for the whole list.
  zones->Updating([&] {
    zones->Clear();
    for (const QString& line : v) {
      // ReadZone fills an existing zone, so one is added first and deleted again if the line
      // cannot be read. A bad line costs only its own zone, and the lines after it are still read.
      TZone* zone = zones->Add();
      if (!ReadZone(line, *zone)) {
        qWarning("Orbimeter: a zone reads \"upperEnd #rrggbb [hidden]\", not \"%s\"", qUtf8Printable(line));
        delete zone;
      }
    }
  });
}

// In these accessors a null zone stands for one that has been removed: it reads with the values of
// a new zone and ignores writes, so callers need no test of their own.
double OrbimeterSurface::ZoneUpperEnd(const TZone* zone) { return zone ? static_cast<double>(zone->Position()) : 0.0; }
void OrbimeterSurface::SetZoneUpperEnd(TZone* zone, double upperEnd) {
  // The zone's setter sorts on every call; the same value is no change here.
  if (zone && upperEnd != ZoneUpperEnd(zone)) zone->SetPosition(upperEnd);
}
QColor OrbimeterSurface::ZoneColor(const TZone* zone) { return OrbimeterQColor(zone ? zone->Color() : clBlack); }
void OrbimeterSurface::SetZoneColor(TZone* zone, const QColor& color) {
  // Two cases do nothing here: a null zone and an invalid colour.
  SetOrbimeterColor(zone, &TZone::SetColor, color);
}
bool OrbimeterSurface::ZoneVisible(const TZone* zone) { return zone ? zone->Visible() : true; }
void OrbimeterSurface::SetZoneVisible(TZone* zone, bool visible) {
  if (zone) zone->SetVisible(visible);
}

// Adds a band from `from` to `to` and returns the index of its zone. A zone stores only where it
// ends and starts where the one below it stops, so a gap below the new band needs an invisible
// zone to fill it. With a zone ending at 30, adding 50 to 80 puts in a hidden zone up to 50 and
// then the coloured one up to 80.
int OrbimeterSurface::AddZone(TCustomOrbimeter& g, double from, double to, const QColor& color) {
  TZones* zones = g.Scale()->Zones();
  // Where the band below `to` ends now: the highest zone under it, or the
  // start of the scale.
  const bool percent = g.Scale()->Options().Contains(soZonesAsPercentage);
  // from, to and the zone ends share one unit. In percent the scale starts at 0 whatever its
  // minimum is; otherwise it starts at Min.
  double below = percent ? 0.0 : static_cast<double>(g.Scale()->Min());
  for (int i = 0; i < zones->Count(); ++i) {
    const double end = static_cast<double>(zones->Items(i)->Position());
    // A zone that ends exactly at `to` does not count as being below it. Since below starts at the
    // beginning of the scale, zones that end before that cannot pull it lower.
    if (end < to) below = std::max(below, end);
  }
  TZone* zone = nullptr;
  zones->Updating([&] {
    // If from lies inside the zone below, no gap is needed and the band starts where that zone
    // ends: with a zone up to 30, adding 20 to 80 colours only 30 to 80.
    if (from > below) {
      TZone* gap = zones->Add();
      gap->SetVisible(false);
      gap->SetPosition(from);
    }
    zone = zones->Add();
    // An invalid colour is ignored, and the zone then keeps the colour it was created with.
    SetZoneColor(zone, color);
    zone->SetPosition(to);
  });
  // The index is read only after both zones have been placed, because setting a position sorts
  // them. With zones at 30 and 100, adding 50 to 80 gives 30, 50, 80 and 100, so the result is 2
  // and not the last index.
  return zone->Index();
}

QString OrbimeterSurface::ZoneText(const TZone& zone) {
  // Gives for example "30 #00ff00", the form that ReadZone takes. A change to one of the two needs
  // the same change in the other, or saved lists stop reading.
  QString text = OrbimeterShortestNumber(ZoneUpperEnd(&zone)) + ' ' + ZoneColor(&zone).name();
  if (!zone.Visible()) text += QStringLiteral(" hidden");
  return text;
}

// Reads a zone from text and returns false if the text is not in the form. Every check comes
// before the first setter, so a rejected line leaves the zone as it was.
bool OrbimeterSurface::ReadZone(const QString& text, TZone& zone) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  // Extra spaces between words do no harm, since empty parts are skipped, but a fourth word or a
  // missing colour fails the line.
  if (words.size() < 2 || words.size() > 3) return false;
  bool ok = false;
  const double upperEnd = words[0].toDouble(&ok);
  // Colour names such as "red" are accepted as well as "#rrggbb"; ZoneText writes the second form
  // only.
  const QColor color = QColor::fromString(words[1]);
  if (!ok || !color.isValid()) return false;
  if (words.size() == 3 && words[2] != QLatin1String("hidden")) return false;
  zone.SetColor(OrbimeterTColor(color));
  // Two words mean visible. This is always set, so the result does not depend on whether the zone
  // was hidden before.
  zone.SetVisible(words.size() == 2);
  zone.SetPosition(upperEnd);
  return true;
}

// ---- needles ----

TNeedle* OrbimeterSurface::Needle(const TCustomOrbimeter& g, int index) {
  TNeedles* needles = g.Needles();
  // An index out of range gives null. The needle accessors below accept that, so Needle's result
  // can be passed on untested.
  return index >= 0 && index < needles->Count() ? needles->Items(index) : nullptr;
}

// As with zones, a null needle reads with the values of a new one and ignores writes.
double OrbimeterSurface::NeedleValue(const TNeedle* n) { return n ? static_cast<double>(n->Position()) : 0.0; }
void OrbimeterSurface::SetNeedleValue(TNeedle* n, double v) {
  // NaN and the infinities are dropped, so the needle stays where it was.
  if (n && std::isfinite(v)) n->SetPosition(v);
}
QColor OrbimeterSurface::NeedleColor(const TNeedle* n) {
  // The defaults come from TNeedle::Default, so a new default there also changes what a missing
  // needle reads as.
  return OrbimeterQColor(n ? n->Color() : TNeedle::Default::Color);
}
void OrbimeterSurface::SetNeedleColor(TNeedle* n, const QColor& c) { SetOrbimeterColor(n, &TNeedle::SetColor, c); }
Orbimeter::NeedleShape OrbimeterSurface::NeedleShape(const TNeedle* n) {
  return static_cast<Orbimeter::NeedleShape>(n ? n->Shape() : TNeedle::Default::Shape);
}
void OrbimeterSurface::SetNeedleShape(TNeedle* n, Orbimeter::NeedleShape v) {
  // n is tested before the number is checked, so a null needle ends the condition at once.
  if (TNeedleShape s; n && OrbimeterEnum(v, nsStraight + 1, s)) n->SetShape(s);
}
int OrbimeterSurface::NeedleWidth(const TNeedle* n) { return n ? n->Width() : TNeedle::Default::Width; }
void OrbimeterSurface::SetNeedleWidth(TNeedle* n, int v) {
  if (n) n->SetWidth(v);
}
// Here the value of a new needle is written as a plain 0, and NeedleText compares with the same 0.
// The two must stay equal.
int OrbimeterSurface::NeedleAdjustLength(const TNeedle* n) { return n ? n->AdjustLength() : 0; }
void OrbimeterSurface::SetNeedleAdjustLength(TNeedle* n, int v) {
  if (n) n->SetAdjustLength(v);
}
bool OrbimeterSurface::NeedleVisible(const TNeedle* n) { return n ? n->Visible() : TNeedle::Default::Visible; }
void OrbimeterSurface::SetNeedleVisible(TNeedle* n, bool v) {
  if (n) n->SetVisible(v);
}
QColor OrbimeterSurface::KnobColor(const TNeedle* n) {
  return OrbimeterQColor(n ? n->Center()->Color() : TNeedleCenter::Default::Color);
}
void OrbimeterSurface::SetKnobColor(TNeedle* n, const QColor& c) {
  // The knob belongs to the needle, so n has to be tested before Center() is called. The null
  // passed instead makes SetOrbimeterColor do nothing.
  SetOrbimeterColor(n ? n->Center() : nullptr, &TNeedleCenter::SetColor, c);
}
int OrbimeterSurface::KnobRadius(const TNeedle* n) {
  return n ? n->Center()->Radius() : TNeedleCenter::Default::Radius;
}
void OrbimeterSurface::SetKnobRadius(TNeedle* n, int v) {
  if (n) n->Center()->SetRadius(v);
}
bool OrbimeterSurface::KnobVisible(const TNeedle* n) {
  return n ? n->Center()->Visible() : TNeedleCenter::Default::Visible;
}
void OrbimeterSurface::SetKnobVisible(TNeedle* n, bool v) {
  if (n) n->Center()->SetVisible(v);
}

Orbimeter::NeedleMotion OrbimeterSurface::NeedleMotion(const TNeedle* n) {
  return static_cast<Orbimeter::NeedleMotion>(n ? n->Motion() : TNeedle::Default::Motion);
}
void OrbimeterSurface::SetNeedleMotion(TNeedle* n, Orbimeter::NeedleMotion v) {
  if (TNeedleMotion m; n && OrbimeterEnum(v, nmBallistics + 1, m)) n->SetMotion(m);
}
int OrbimeterSurface::NeedleSettleTime(const TNeedle* n) { return n ? n->SettleTime() : TNeedle::Default::SettleTime; }
void OrbimeterSurface::SetNeedleSettleTime(TNeedle* n, int v) {
  if (n) n->SetSettleTime(v);
}
Orbimeter::PeakMarker OrbimeterSurface::NeedlePeakMarker(const TNeedle* n) {
  return static_cast<Orbimeter::PeakMarker>(n ? n->PeakMarker() : TNeedle::Default::PeakMarker);
}
void OrbimeterSurface::SetNeedlePeakMarker(TNeedle* n, Orbimeter::PeakMarker v) {
  if (TPeakMarker m; n && OrbimeterEnum(v, pmLowest + 1, m)) n->SetPeakMarker(m);
}
int OrbimeterSurface::NeedlePeakHold(const TNeedle* n) { return n ? n->PeakHold() : TNeedle::Default::PeakHold; }
void OrbimeterSurface::SetNeedlePeakHold(TNeedle* n, int v) {
  if (n) n->SetPeakHold(v);
}
double OrbimeterSurface::NeedlePeakFallRate(const TNeedle* n) {
  return static_cast<double>(n ? n->PeakFallRate() : TNeedle::Default::PeakFallRate);
}
void OrbimeterSurface::SetNeedlePeakFallRate(TNeedle* n, double v) {
  if (n) n->SetPeakFallRate(v);
}
double OrbimeterSurface::NeedleDisplayedValue(const TNeedle* n) {
  // Reads DisplayedPosition and not Position, so it can differ from NeedleValue while the needle
  // is in motion.
  return n ? static_cast<double>(n->DisplayedPosition()) : 0.0;
}

// Ties a property of the gauge to its first needle through the per-needle accessors. If the gauge
// has no needle, the getter gives the default and the setter does nothing, so a value set then is
// not remembered for a needle added later.
#define ORBIMETER_FIRST_NEEDLE(Type, name, setter, Getter, Setter)                                   \
  Type OrbimeterSurface::name(const TCustomOrbimeter& g) { return Getter(OrbimeterFirstNeedle(g)); } \
  void OrbimeterSurface::setter(TCustomOrbimeter& g, const Type& v) { Setter(OrbimeterFirstNeedle(g), v); }
ORBIMETER_FIRST_NEEDLE(QColor, needleColor, setNeedleColor, NeedleColor, SetNeedleColor)
ORBIMETER_FIRST_NEEDLE(Orbimeter::NeedleShape, needleShape, setNeedleShape, NeedleShape, SetNeedleShape)
ORBIMETER_FIRST_NEEDLE(int, needleWidth, setNeedleWidth, NeedleWidth, SetNeedleWidth)
ORBIMETER_FIRST_NEEDLE(int, needleAdjustLength, setNeedleAdjustLength, NeedleAdjustLength, SetNeedleAdjustLength)
ORBIMETER_FIRST_NEEDLE(bool, needleVisible, setNeedleVisible, NeedleVisible, SetNeedleVisible)
ORBIMETER_FIRST_NEEDLE(QColor, knobColor, setKnobColor, KnobColor, SetKnobColor)
ORBIMETER_FIRST_NEEDLE(int, knobRadius, setKnobRadius, KnobRadius, SetKnobRadius)
ORBIMETER_FIRST_NEEDLE(bool, knobVisible, setKnobVisible, KnobVisible, SetKnobVisible)
ORBIMETER_FIRST_NEEDLE(Orbimeter::NeedleMotion, needleMotion, setNeedleMotion, NeedleMotion, SetNeedleMotion)
ORBIMETER_FIRST_NEEDLE(int, needleSettleTime, setNeedleSettleTime, NeedleSettleTime, SetNeedleSettleTime)
ORBIMETER_FIRST_NEEDLE(Orbimeter::PeakMarker, needlePeakMarker, setNeedlePeakMarker, NeedlePeakMarker,
                       SetNeedlePeakMarker)
ORBIMETER_FIRST_NEEDLE(int, needlePeakHold, setNeedlePeakHold, NeedlePeakHold, SetNeedlePeakHold)
ORBIMETER_FIRST_NEEDLE(double, needlePeakFallRate, setNeedlePeakFallRate, NeedlePeakFallRate, SetNeedlePeakFallRate)
#undef ORBIMETER_FIRST_NEEDLE

QStringList OrbimeterSurface::extraNeedles(const TCustomOrbimeter& g) {
  QStringList list;
  const TNeedles* needles = g.Needles();
  // Starts at 1 because the first needle has properties of its own, such as needleColor. A gauge
  // with one needle or none gives an empty list.
  for (int i = 1; i < needles->Count(); ++i) list << NeedleText(*needles->Items(i));
  return list;
}

void OrbimeterSurface::setExtraNeedles(TCustomOrbimeter& g, const QStringList& v) {
  // An equal list must leave here, since everything below deletes and remakes the needles. As with
  // zones, the comparison is by text, so a line that spells out a default, such as "5 shape=arrow"
  // where arrow is the default, counts as different.
  if (v == extraNeedles(g)) return;
  TNeedles* needles = g.Needles();
  needles->Updating([&] {
    while (needles->Count() > 1) needles->Delete(needles->Count() - 1);
    // A gauge without needles gets a first one before the lines are read. Otherwise the first line
    // would become needle 0, which the needle properties own and extraNeedles leaves out.
    if (needles->Count() == 0 && !v.isEmpty()) needles->Add();
    for (const QString& line : v) {
      TNeedle* needle = needles->Add();
      // ReadNeedle may have set some of the needle's values before it meets a bad word, so the
      // whole needle is deleted and not kept half set.
      if (!ReadNeedle(line, *needle)) {
        qWarning("Orbimeter: a needle reads \"value [key=value ...]\", not \"%s\"", qUtf8Printable(line));
        delete needle;
      }
    }
  });
}

// Keys of the needle form, each written only when it differs from a new
// needle's value.
QString OrbimeterSurface::NeedleText(const TNeedle& n) {
  using D = TNeedle::Default;
  using C = TNeedleCenter::Default;
  // The value is always the first word, even when it is 0, because ReadNeedle expects it there. A
  // hidden needle at 42 that is otherwise like a new one gives "42 hidden".
  QStringList words{OrbimeterShortestNumber(NeedleValue(&n))};
  if (n.Color() != D::Color) words << "color=" + NeedleColor(&n).name();
  if (n.Shape() != D::Shape) words << QStringLiteral("shape=straight");
  if (n.Width() != D::Width) words << "width=" + QString::number(n.Width());
  if (n.AdjustLength() != 0) words << "adjust=" + QString::number(n.AdjustLength());
  if (!n.Visible()) words << QStringLiteral("hidden");
  if (n.Center()->Color() != C::Color) words << "knobColor=" + KnobColor(&n).name();
  if (n.Center()->Radius() != C::Radius) words << "knobRadius=" + QString::number(n.Center()->Radius());
  if (!n.Center()->Visible()) words << QStringLiteral("noKnob");
  if (n.Motion() != D::Motion)
    words << (n.Motion() == nmDamped ? QStringLiteral("motion=damped") : QStringLiteral("motion=ballistics"));
  if (n.SettleTime() != D::SettleTime) words << "settle=" + QString::number(n.SettleTime());
  if (n.PeakMarker() != D::PeakMarker)
    words << (n.PeakMarker() == pmHighest ? QStringLiteral("peak=highest") : QStringLiteral("peak=lowest"));
  if (n.PeakHold() != D::PeakHold) words << "hold=" + QString::number(n.PeakHold());
  if (n.PeakFallRate() != D::PeakFallRate) words << "fall=" + OrbimeterShortestNumber(NeedlePeakFallRate(&n));
  return words.join(' ');
}

// Sets n from text and returns false at the first word it does not know or cannot read. Words take
// effect one by one, so n may be half changed after a failure and the caller has to discard it.
// What the text leaves out keeps n's present value, so n should be a new needle, as NeedleText
// leaves out the defaults.
bool OrbimeterSurface::ReadNeedle(const QString& text, TNeedle& n) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return false;
  bool ok = false;
  const double value = words[0].toDouble(&ok);
  if (!ok || !std::isfinite(value)) return false;
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString& w = words[i];
    // "width=3" splits into the key "width" and the argument "3". A word without "=" is all key,
    // with an empty argument. Only the first "=" splits, so a second one stays in the argument.
    const QString key = w.section('=', 0, 0), arg = w.section('=', 1);
    // Stays true for words that need no conversion; the number and colour branches overwrite it
    // with their result.
    bool good = true;
    // The two flags are compared as whole words, so "hidden=1" matches no branch and fails the
    // line. The same happens to a known key with an unknown argument, such as "shape=round".
    if (w == QLatin1String("hidden")) n.SetVisible(false);
    else if (w == QLatin1String("noKnob")) n.Center()->SetVisible(false);
    else if (key == QLatin1String("shape") && (arg == QLatin1String("straight") || arg == QLatin1String("arrow")))
      n.SetShape(arg == QLatin1String("straight") ? nsStraight : nsArrow);
    else if (key == QLatin1String("motion") &&
             (arg == QLatin1String("none") || arg == QLatin1String("damped") || arg == QLatin1String("ballistics")))
      n.SetMotion(arg == QLatin1String("damped")       ? nmDamped
                  : arg == QLatin1String("ballistics") ? nmBallistics
                                                       : nmNone);
    else if (key == QLatin1String("peak") &&
             (arg == QLatin1String("none") || arg == QLatin1String("highest") || arg == QLatin1String("lowest")))
      n.SetPeakMarker(arg == QLatin1String("highest") ? pmHighest : arg == QLatin1String("lowest") ? pmLowest : pmNone);
    else if (key == QLatin1String("fall")) {
      const double rate = arg.toDouble(&good);
      // The rate has to be finite, as the value does, so "fall=inf" is rejected.
      good = good && std::isfinite(rate);
      if (good) n.SetPeakFallRate(rate);
    } else if (key == QLatin1String("color") || key == QLatin1String("knobColor")) {
      const QColor c = QColor::fromString(arg);
      good = c.isValid();
      // good is tested in both branches, since a bad colour must not fall through to the knob.
      if (good && key == QLatin1String("color")) n.SetColor(OrbimeterTColor(c));
      else if (good) n.Center()->SetColor(OrbimeterTColor(c));
    } else if (key == QLatin1String("width") || key == QLatin1String("adjust") || key == QLatin1String("knobRadius") ||
               key == QLatin1String("settle") || key == QLatin1String("hold")) {
      // Only whole numbers that fit an int pass, so "width=2.5" fails the line. The last branch
      // below takes whatever the others left, which is knobRadius now; a further whole-number key
      // needs its own branch above it.
      const int number = arg.toInt(&good);
      if (good && key == QLatin1String("width")) n.SetWidth(number);
      else if (good && key == QLatin1String("adjust")) n.SetAdjustLength(number);
      else if (good && key == QLatin1String("settle")) n.SetSettleTime(number);
      else if (good && key == QLatin1String("hold")) n.SetPeakHold(number);
      else if (good) n.Center()->SetRadius(number);
    } else good = false;
    if (!good) return false;
  }
  // The value was checked first but is set last, so a line that fails never moves the needle.
  n.SetPosition(value);
  return true;
}
