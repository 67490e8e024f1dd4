// SPDX-License-Identifier: MIT
// Every property of the gauge as a Qt property: written and read back
// through the meta-object, clamped as the gauge clamps, announced once; and
// announced as well when the gauge changes by any other way.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"
#include "toolkit/core/font.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// One property may have several rows, one for each edge worth a test: scaleAngle has one above its
// range and one below. A row whose Read equals its Default expects the write to change nothing,
// and so to send no signal.
struct SurfaceCase {
  const char* Name;
  QVariant Default;  // a new widget's
  QVariant Written;
  QVariant Read;  // after the write: the gauge's clamping
};

// The written value follows the name because several rows share a property name, and the name
// alone would not tell which of them failed.
void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.Name << " = " << c.Written.toString().toStdString(); }

// A new toolkit font, as Qt describes it.
QFont DefaultFont() {
  // Only the family and the size are taken over. The rest stays as a new QFont has it, so the
  // comparison with the widget's default also covers weight and slant.
  const TFont font;
  QFont f(QString::fromStdString(font.Name()));
  f.setPointSize(font.Size());
  return f;
}

// Built on the first call and kept from then on: the parameterised test takes its rows from here,
// and the coverage test reads the names from the same rows, so a new row counts for both.
const std::vector<SurfaceCase>& SurfaceCases() {
  using O = QVariant;
  // The columns are name, default, written and read. For scaleAngle the row 270, 400, 360 says
  // that a new widget reads 270, and that after 400 is written it reads 360; the row with 1 reads
  // 3, the lower end. Where a value is clamped back to the default, as labelDecimals -1 is to 0,
  // nothing changes.
  static const std::vector<SurfaceCase> cases = {
      {"faceColor", AsQColor(clBtnFace), QColor(10, 20, 30), QColor(10, 20, 30)},
      {"faceColor", AsQColor(clBtnFace), QColor(255, 0, 0, 128), QColor(255, 0, 0)},  // drawn opaque
      {"captionFont", DefaultFont(), QFont("Liberation Serif", 14, QFont::Bold),
       QFont("Liberation Serif", 14, QFont::Bold)},
      {"captionColor", AsQColor(TFont().Color()), QColor(Qt::red), QColor(Qt::red)},
      {"captionLayout", O::fromValue(Orbimeter::CaptionAboveCenter), O::fromValue(Orbimeter::CaptionBottom),
       O::fromValue(Orbimeter::CaptionBottom)},
      {"bevelOuter", O::fromValue(Orbimeter::BevelRaised), O::fromValue(Orbimeter::BevelLowered),
       O::fromValue(Orbimeter::BevelLowered)},
      {"bevelInner", O::fromValue(Orbimeter::BevelNone), O::fromValue(Orbimeter::BevelSpace),
       O::fromValue(Orbimeter::BevelSpace)},
      {"bevelWidth", 1, 3, 3},
      {"bevelHighlightColor", AsQColor(clBtnHighlight), QColor(1, 2, 3), QColor(1, 2, 3)},
      {"bevelShadowColor", AsQColor(clBtnShadow), QColor(4, 5, 6), QColor(4, 5, 6)},
      {"borderStyle", O::fromValue(Orbimeter::NoBorder), O::fromValue(Orbimeter::SingleBorder),
       O::fromValue(Orbimeter::SingleBorder)},
      {"borderWidth", 0, 4, 4},
      {"scaleAlignment", O::fromValue(Orbimeter::AlignCenter), O::fromValue(Orbimeter::AlignLeftBottom),
       O::fromValue(Orbimeter::AlignLeftBottom)},
      {"scaleAngle", 270, 400, 360},
      {"scaleAngle", 270, 1, 3},
      {"scaleAngleOffset", 0, -500, -360},
      {"scaleDirection", O::fromValue(Orbimeter::Clockwise), O::fromValue(Orbimeter::CounterClockwise),
       O::fromValue(Orbimeter::CounterClockwise)},
      {"scaleWidth", 10, 0, 1},
      {"scaleMargin", 4, -3, 0},
      {"scaleVisible", true, false, false},
      {"scaleContents", false, true, true},
      {"showZones", true, false, false},
      {"zonesAsPercentage", false, true, true},
      {"showMajorTicks", true, false, false},
      {"showMinorTicks", true, false, false},
      {"showLabels", true, false, false},
      {"hideFirstLabel", false, true, true},
      {"hideLastLabel", false, true, true},
      {"showMinimumIndicator", false, true, true},
      {"showMaximumIndicator", false, true, true},
      {"pictureCentered", false, true, true},
      {"pictureStretched", false, true, true},
      {"pictureTransparent", false, true, true},
      {"ticksOffset", 0, 7, 7},
      {"majorTickColor", AsQColor(clBlack), QColor(0, 0, 255), QColor(0, 0, 255)},
      {"majorTickCount", 10, 0, 1},
      {"majorTickLength", 15, -1, 0},
      {"majorTickWidth", 1, 0, 1},
      {"majorTickWidth", 1, 3, 3},
      {"majorTickShape", O::fromValue(Orbimeter::TickLine), O::fromValue(Orbimeter::TickCircle),
       O::fromValue(Orbimeter::TickCircle)},
      {"minorTickColor", AsQColor(clBlack), QColor(0, 128, 0), QColor(0, 128, 0)},
      {"minorTickCount", 4, 6, 6},
      {"minorTickLength", 10, 3, 3},
      {"minorTickWidth", 1, 2, 2},
      {"minorTickShape", O::fromValue(Orbimeter::TickLine), O::fromValue(Orbimeter::TickCircle),
       O::fromValue(Orbimeter::TickCircle)},
      {"labelFont", DefaultFont(), QFont("Liberation Mono", 9, -1, true), QFont("Liberation Mono", 9, -1, true)},
      {"labelColor", AsQColor(TFont().Color()), QColor(200, 100, 0), QColor(200, 100, 0)},
      {"labelDecimals", 0, 12, 9},
      {"labelDecimals", 0, -1, 0},
      {"labelStep", 0.0, 20.0, 20.0},
      {"labelStep", 0.0, -5.0, 0.0},  // no step
      {"labelPrefix", QString(), QString("≈"), QString("≈")},
      {"labelSuffix", QString(), QString(" km/h"), QString(" km/h")},
      {"defaultZoneColor", AsQColor(clWindow), QColor(0, 255, 0), QColor(0, 255, 0)},
      // Read back sorted by their upper ends, as the gauge keeps them.
      {"zones", QStringList(), QStringList{"80 #ff0000 hidden", "30.5 #00ff00"},
       QStringList{"30.5 #00ff00", "80 #ff0000 hidden"}},
      {"needleColor", AsQColor(clBlack), QColor(255, 0, 0), QColor(255, 0, 0)},
      {"needleShape", O::fromValue(Orbimeter::NeedleArrow), O::fromValue(Orbimeter::NeedleStraight),
       O::fromValue(Orbimeter::NeedleStraight)},
      {"needleWidth", 5, 0, 1},
      {"needleAdjustLength", 0, -10, -10},
      {"needleVisible", true, false, false},
      {"knobColor", AsQColor(clBtnShadow), QColor(9, 9, 9), QColor(9, 9, 9)},
      {"knobRadius", 5, -2, 0},
      {"knobVisible", true, false, false},
      {"needleMotion", O::fromValue(Orbimeter::MotionNone), O::fromValue(Orbimeter::MotionBallistics),
       O::fromValue(Orbimeter::MotionBallistics)},
      {"needleSettleTime", 500, 0, 1},
      {"needleSettleTime", 500, 100000, 60000},
      {"needlePeakMarker", O::fromValue(Orbimeter::NoPeakMarker), O::fromValue(Orbimeter::PeakLowest),
       O::fromValue(Orbimeter::PeakLowest)},
      {"needlePeakHold", 1000, -5, 0},
      {"needlePeakFallRate", 20.0, -3.0, 0.0},
      {"needlePeakFallRate", 20.0, 7.5, 7.5},
      // Keys only where the needle differs from a new one.
      {"extraNeedles", QStringList(), QStringList{"40 shape=straight color=#ff0000", "-5 width=2 hidden noKnob"},
       QStringList{"40 color=#ff0000 shape=straight", "-5 width=2 hidden noKnob"}},
      {"extraNeedles", QStringList(), QStringList{"30 peak=lowest fall=2.5 motion=damped hold=300 settle=120"},
       QStringList{"30 motion=damped settle=120 peak=lowest hold=300 fall=2.5"}},
  };
  return cases;
}

class SurfacePropertyTest : public ::testing::TestWithParam<SurfaceCase> {};

// Takes one row through a fresh widget: default, write, read back, signal, then a second write.
// Each step depends on the one before, so the checks that later calls rely on are ASSERTs.
TEST_P(SurfacePropertyTest, WrittenReadBackClampedAndAnnouncedOnce) {
  const SurfaceCase& c = GetParam();
  OrbimeterWidget w;
  // For an unknown name indexOfProperty gives -1 and property(-1) an invalid QMetaProperty, so a
  // misspelt row stops at the ASSERT below instead of reaching the spy.
  const QMetaProperty property = w.metaObject()->property(w.metaObject()->indexOfProperty(c.Name));
  ASSERT_TRUE(property.isValid());
  EXPECT_TRUE(property.isDesignable());
  ASSERT_TRUE(property.hasNotifySignal());
  EXPECT_EQ(w.property(c.Name), c.Default);

  // Listens only from here on, after the default has been read, so every signal counted comes from
  // the writes below.
  QSignalSpy spy(&w, property.notifySignal());
  // setProperty returns false when the name is not a declared property or the value can't be
  // converted to its type. A clamped value still counts as written.
  ASSERT_TRUE(w.setProperty(c.Name, c.Written));
  EXPECT_EQ(w.property(c.Name), c.Read);
  // One signal when the value read back differs from the default, none when clamping led back to
  // it: labelStep written as -5.0 reads 0.0, which it was already.
  ASSERT_EQ(spy.count(), c.Read == c.Default ? 0 : 1);
  if (spy.count() == 1) {
    // The signal carries the clamped value and not the one written: 360 for a scaleAngle of 400.
    EXPECT_EQ(spy.at(0).at(0), c.Read);
  }
  // What was read must be accepted as input and change nothing, so the count stays where it was.
  // For zones and extraNeedles this also proves that the text the widget gives out parses back to
  // the same state.
  ASSERT_TRUE(w.setProperty(c.Name, c.Read));
  EXPECT_EQ(spy.count(), c.Read == c.Default ? 0 : 1);
}

// Without a naming function gtest numbers the rows. Names taken from the property would repeat,
// since scaleAngle alone has two rows, and gtest refuses duplicate test names.
INSTANTIATE_TEST_SUITE_P(Surface, SurfacePropertyTest, ::testing::ValuesIn(SurfaceCases()));

// The table above and the older one in properties_test.cpp cover every
// writable property the widget adds to QWidget's.
TEST(SurfaceCoverageTest, EveryWritablePropertyIsInATable) {
  // These five have no row in SurfaceCases, so they are listed by hand. A writable property that
  // gets its only test elsewhere has to be added here too, or this test fails.
  std::set<std::string> tested{"value", "minimum", "maximum", "caption", "antialiased"};
  for (const SurfaceCase& c : SurfaceCases()) tested.insert(c.Name);
  const QMetaObject& meta = OrbimeterWidget::staticMetaObject;
  // A meta-object counts inherited properties first, so starting at QWidget's count leaves just
  // those that OrbimeterWidget declares itself.
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
    const QMetaProperty p = meta.property(i);
    // Asked of read-only properties as well, because AllSignals below makes a spy for each
    // property and needs a signal to attach to.
    EXPECT_TRUE(p.hasNotifySignal()) << p.name();
    if (p.isWritable()) {
      EXPECT_TRUE(tested.count(p.name())) << p.name() << " is not in the table";
    }
  }
}

// Spies on every NOTIFY signal the widget adds; which ones fired, how often.
class AllSignals {
 public:
  // Counting starts with construction: whatever a test sets up before it stays out of the result.
  explicit AllSignals(QObject& target) {
    const QMetaObject* meta = target.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
      const QMetaProperty p = meta->property(i);
      spies_.emplace(p.name(), std::make_unique<QSignalSpy>(&target, p.notifySignal()));
    }
  }
  // Properties that stayed silent are left out instead of listed with 0, so comparing the whole
  // map with an expected one also catches a signal that should not have come.
  std::map<std::string, int> Fired() const {
    std::map<std::string, int> fired;
    for (const auto& [name, spy] : spies_)
      if (spy->count()) fired[name] = static_cast<int>(spy->count());
    return fired;
  }
  // The value the latest signal carried. Only for a property that has fired: last() needs a
  // non-empty list, and at() throws for an unknown name.
  QVariant Last(const std::string& name) const { return spies_.at(name)->last().at(0); }

 private:
  // Keyed by the property's name, not the signal's: "maximum", not "maximumChanged". The spies are
  // held by pointer because a QSignalSpy, being a QObject, can't be copied or moved.
  std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
};

// Change works on the gauge itself and passes by the widget's setters. Fired is the complete list
// of properties expected to announce, with how often; a property missing from it must stay silent.
struct GaugeChangeCase {
  const char* Name;
  std::function<void(TOrbimeter&)> Change;
  std::map<std::string, int> Fired;
};

void PrintTo(const GaugeChangeCase& c, std::ostream* os) { *os << c.Name; }

class GaugeChangeTest : public ::testing::TestWithParam<GaugeChangeCase> {};

TEST_P(GaugeChangeTest, AChangeThroughTheGaugeIsAnnouncedByItsPropertiesOnly) {
  OrbimeterWidget w;
  TZones* zones = w.gauge()->Scale()->Zones();
  // Two zones, ending at 30 and 70, so that a case can move one past the other. They are added
  // before the spies exist, or zones and zoneCount would show up in every case.
  for (long double end : {30.0L, 70.0L}) zones->Add()->SetPosition(end);
  AllSignals announced(w);
  GetParam().Change(*w.gauge());
  EXPECT_EQ(announced.Fired(), GetParam().Fired);
}

INSTANTIATE_TEST_SUITE_P(
    Gauge, GaugeChangeTest,
    ::testing::Values(
        GaugeChangeCase{"Color", [](TOrbimeter& g) { g.SetColor(clBlue); }, {{"faceColor", 1}}},
        GaugeChangeCase{"Caption", [](TOrbimeter& g) { g.SetCaption("rpm"); }, {{"caption", 1}}},
        GaugeChangeCase{"FontSize", [](TOrbimeter& g) { g.Font()->SetSize(20); }, {{"captionFont", 1}}},
        GaugeChangeCase{"BevelColour", [](TOrbimeter& g) { g.SetBevelShadowColor(clRed); }, {{"bevelShadowColor", 1}}},
        GaugeChangeCase{"BorderStyle", [](TOrbimeter& g) { g.SetBorderStyle(bsSingle); }, {{"borderStyle", 1}}},
        // The alignment narrows the arc with it.
        GaugeChangeCase{"Align",
                        [](TOrbimeter& g) { g.Scale()->SetAlign(saLeftBottom); },
                        {{"scaleAlignment", 1}, {"scaleAngle", 1}}},
        GaugeChangeCase{"Options",
                        [](TOrbimeter& g) {
                          // The set replaces all options at once. Compared with a new gauge, both
                          // kinds of ticks and the zones drop out and the hidden last label comes
                          // in; the labels were shown before and still are, so showLabels is not
                          // expected.
                          g.Scale()->SetOptions({soShowValues, soHideLastValue});
                        },
                        {{"showMajorTicks", 1}, {"showMinorTicks", 1}, {"showZones", 1}, {"hideLastLabel", 1}}},
        GaugeChangeCase{
            "MinorTicks", [](TOrbimeter& g) { g.Scale()->TicksMinor()->SetLength(2); }, {{"minorTickLength", 1}}},
        GaugeChangeCase{"LabelFont", [](TOrbimeter& g) { g.Scale()->Font()->SetColor(clRed); }, {{"labelColor", 1}}},
        // Past the maximum, which moves along: the needle stays where it was.
        GaugeChangeCase{"Min", [](TOrbimeter& g) { g.Scale()->SetMax(50); }, {{"maximum", 1}}},
        // Without motion the needle is drawn where it is set at once.
        GaugeChangeCase{"Position", [](TOrbimeter& g) { g.SetPosition(40); }, {{"value", 1}, {"displayedValue", 1}}},
        GaugeChangeCase{
            "Knob", [](TOrbimeter& g) { g.Needles()->Items(0)->Center()->SetRadius(9); }, {{"knobRadius", 1}}},
        GaugeChangeCase{
            "NeedleAdded", [](TOrbimeter& g) { g.Needles()->Add(); }, {{"needleCount", 1}, {"extraNeedles", 1}}},
        GaugeChangeCase{"FirstNeedleGone",
                        [](TOrbimeter& g) { g.Needles()->Delete(0); },
                        {{"needleCount", 1}}},  // it was a new needle: its properties read the same
        // The zone moves past the other one: the sorting is part of the change.
        GaugeChangeCase{
            "ZoneSorted", [](TOrbimeter& g) { g.Scale()->Zones()->Items(0)->SetPosition(90); }, {{"zones", 1}}},
        GaugeChangeCase{
            "ZoneColour", [](TOrbimeter& g) { g.Scale()->Zones()->Items(1)->SetColor(clRed); }, {{"zones", 1}}},
        GaugeChangeCase{
            "ZonesCleared", [](TOrbimeter& g) { g.Scale()->Zones()->Clear(); }, {{"zones", 1}, {"zoneCount", 1}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Saves one gauge as text and reads it into the gauge of another widget. The reading sets many
// properties one by one, yet listeners should hear of each changed one once, with its final value.
TEST(FormChangeTest, AFormReadIntoTheGaugeIsAnnouncedOnceAtTheEnd) {
  OrbimeterWidget source;
  source.setMaximum(240);
  source.setScaleAngle(180);
  source.setValue(80);
  source.setZones({"200 #ff0000"});
  source.setNeedleColor(Qt::blue);
  const std::string text = WriteComponentToText(source.gauge());

  OrbimeterWidget w;
  AllSignals announced(w);
  std::vector<double> valuesSeen;
  QObject::connect(&w, &OrbimeterWidget::valueChanged, [&](double v) { valuesSeen.push_back(v); });
  ReadComponentResource(w.gauge(), text);
  const std::map<std::string, int> fired = announced.Fired();
  // Only these six are checked, so other properties may fire as well. One that never fired has no
  // entry in the map and is taken as 0, which fails with its name shown.
  for (const char* name : {"maximum", "scaleAngle", "value", "zones", "zoneCount", "needleColor"})
    EXPECT_EQ(fired.count(name) ? fired.at(name) : 0, 1) << name;
  // A single 80 means that no value from halfway through the reading got out to a listener.
  EXPECT_EQ(valuesSeen, std::vector<double>{80.0});
  EXPECT_EQ(w.zones(), QStringList{"200 #ff0000"});
  EXPECT_EQ(announced.Last("scaleAngle"), QVariant(180));
}

// A slot that changes the gauge again is announced with the newest value,
// and the older one is not sent after it.
TEST(ReentrantChangeTest, ASlotsOwnChangeIsAnnouncedInOrder) {
  OrbimeterWidget w;
  std::vector<int> angles;
  // The alignment narrows the arc to 90; the slot then makes it 45.
  QObject::connect(&w, &OrbimeterWidget::scaleAlignmentChanged, [&] { w.setScaleAngle(45); });
  QObject::connect(&w, &OrbimeterWidget::scaleAngleChanged, [&](int angle) { angles.push_back(angle); });
  w.setScaleAlignment(Orbimeter::AlignRightBottom);
  // The nested call has already announced 45 when the outer one goes on. A list of 90 and 45 would
  // mean the older angle was sent too, and 45 twice that the same one was repeated.
  EXPECT_EQ(angles, std::vector<int>{45});
  EXPECT_EQ(w.scaleAngle(), 45);
}

// The slot on the first signal frees the widget while setScaleAlignment is still running. The slot
// on the angle's signal must then not run, and the test itself must not use the pointer after that
// call.
TEST(DeletedFromASlotTest, NothingIsTouchedAfterTheWidgetGoes) {
  auto* w = new OrbimeterWidget;
  QObject::connect(w, &OrbimeterWidget::scaleAlignmentChanged, [&] { delete w; });
  bool later = false;
  QObject::connect(w, &OrbimeterWidget::scaleAngleChanged, [&] { later = true; });
  w->setScaleAlignment(Orbimeter::AlignLeft);
  EXPECT_FALSE(later);
}

}  // namespace

namespace {

// Style sheets reach the properties too (qproperty-<name>).
TEST(StyleSheetTest, AStyleSheetSetsTheGaugesProperties) {
  OrbimeterWidget w;
  QSignalSpy face(&w, &OrbimeterWidget::faceColorChanged);
  w.setStyleSheet(
      "OrbimeterWidget { qproperty-faceColor: #102030; qproperty-needleColor: orange; "
      "qproperty-scaleAngle: 180; qproperty-labelSuffix: '%'; }");
  // Qt applies a style sheet's qproperty values when the widget is polished, which otherwise waits
  // until it is first shown. This does it without a window.
  w.ensurePolished();
  EXPECT_EQ(w.faceColor(), QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(w.needleColor(), QColor("orange"));
  EXPECT_EQ(w.scaleAngle(), 180);
  EXPECT_EQ(w.labelSuffix(), QStringLiteral("%"));
  // The colour changes once, from the default to the sheet's, so one signal is expected even if
  // the style applies the same value again.
  EXPECT_EQ(face.count(), 1);
}

}  // namespace

}  // namespace orbimeter
