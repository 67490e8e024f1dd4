// SPDX-License-Identifier: MIT
// Gauges in form files: everything a gauge stores comes back, a gauge made
// at run time writes only what differs, and loading keeps the gauge's order
// and its quiet loading state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gauge/orbimeter.h"
#include "gauge_probe.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

// The handlers only log, so a test can read afterwards which events reached this form and in what
// order. A zone event becomes a line such as "enter 0 1", for N 0 and Z 1; a click stores its
// sender.
class TGaugeForm : public TForm {
 public:
  using TForm::TForm;
  void GaugeEnter(TObject*, std::int32_t N, std::int32_t Z) { zones.push_back("enter " + Pair(N, Z)); }
  void GaugeExit(TObject*, std::int32_t N, std::int32_t Z) { zones.push_back("exit " + Pair(N, Z)); }
  void GaugeClick(TObject* Sender) { clicks.push_back(Sender); }
  // The tests reach the gauge of a form read from text through this field. They assert that it
  // isn't null before following it, since a form read without its gauge would otherwise crash the
  // run.
  TOrbimeter* Gauge1 = nullptr;
  std::vector<std::string> zones;
  std::vector<TObject*> clicks;

 private:
  static std::string Pair(std::int32_t n, std::int32_t z) { return std::to_string(n) + " " + std::to_string(z); }
};

// The strings are the names used in form text: the class in FormWith's first line, the handlers in
// lines such as "OnNeedleZoneEnter = GaugeEnter". Renaming one here means renaming it in the texts
// and in the event constructors below.
const TRegistration gaugeForm([] {
  RegisterClass<TGaugeForm, TForm>("TGaugeForm")
      .Method("GaugeEnter", &TGaugeForm::GaugeEnter)
      .Method("GaugeExit", &TGaugeForm::GaugeExit)
      .Method("GaugeClick", &TGaugeForm::GaugeClick)
      .Field("Gauge1", &TGaugeForm::Gauge1);
});

// Builds one named form with one gauge for a test to change. The tests then write the form or the
// gauge to text, read it back through Read or RoundTrip, and compare values, text or both.
class GaugePublishedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    form_ = std::make_unique<TGaugeForm>(nullptr);
    form_->SetName("GaugeForm");
    // The client size and both names appear literally in the text expected by
    // GaugeMadeAtRunTimeWritesOnlyWhatDiffers, so a change here has to be made there too.
    form_->SetClientWidth(300);
    form_->SetClientHeight(250);
    // The form is the owner, so the gauge starts without a needle; a test that wants one calls
    // Needles()->Add() first. gauge_ is a plain pointer and must not outlive form_.
    gauge_ = form_->Create<TOrbimeter>();
    gauge_->SetName("Gauge1");
    gauge_->SetParent(form_.get());
  }

  // Turns the component read into a form of the expected class. A wrong class is recorded as a
  // failure and gives a null pointer, so callers have to check the result before using it; an
  // exception from the reader passes through.
  static std::unique_ptr<TGaugeForm> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponentFromText(text);
    auto* form = dynamic_cast<TGaugeForm*>(root.get());
    if (!form) {
      ADD_FAILURE() << "not a TGaugeForm";
    } else {
      // Gives up root's ownership only once the cast has succeeded, because the pointer returned
      // takes it over. Without this both would delete the form; on a failed cast root keeps the
      // component and frees it.
      root.release();
    }
    return std::unique_ptr<TGaugeForm>(form);
  }

  // The form written, read back and written again.
  std::unique_ptr<TGaugeForm> RoundTrip() {
    // Comparing the two texts covers the stored properties a test doesn't look at singly. It can't
    // notice a property that is left out of both texts, which is why tests also compare values
    // through the getters.
    const std::string text = WriteComponentToText(form_.get());
    auto copy = Read(text);
    if (copy) {
      EXPECT_EQ(WriteComponentToText(copy.get()), text);
    }
    return copy;
  }

  // A stored form around one gauge's lines.
  static std::string FormWith(const std::string& gaugeLines) {
    return "object GaugeForm: TGaugeForm\n"
           "  object Gauge1: TOrbimeter\n" +
           gaugeLines +
           "  end\n"
           "end\n";
  }

  std::unique_ptr<TGaugeForm> form_;
  TOrbimeter* gauge_ = nullptr;
};

TEST_F(GaugePublishedTest, EveryKindOfPropertyComesBack) {
  TOrbimeter& g = *gauge_;
  g.SetBounds(8, 9, 210, 190);
  g.SetTag(42);
  g.SetCursor(crCross);
  g.SetHint("gauge");
  g.SetBevelHighLightColor(clYellow);
  g.SetBevelInner(bvLowered);
  g.SetBevelOuter(bvSpace);
  g.SetBevelShadowColor(static_cast<TColor>(0x00707000));
  g.SetBevelWidth(3);
  g.SetBorderWidth(2);
  g.SetBorderStyle(bsSingle);
  // The line break and the quotes can't stand as they are inside a quoted value, so this caption
  // exercises the escaping in both directions.
  g.SetCaption("Speed\r\n'km/h'");
  g.SetCaptionLayout(clBottom);
  g.SetColor(clMoneyGreen);
  g.Font()->SetName("Arial");
  g.Font()->SetStyle({fsBold, fsItalic});
  g.SetParentBackground(true);
  g.SetShowHint(true);
  g.SetUseGDIPlus(true);
  // The third argument is the handler's name, which is what the text can hold. It has to be a
  // registered method name, so that reading can bind the event to the new form's own handler.
  g.OnClick = TNotifyEvent(form_.get(), &TGaugeForm::GaugeClick, "GaugeClick");
  g.OnMouseEnter = TNotifyEvent(form_.get(), &TGaugeForm::GaugeClick, "GaugeClick");
  g.OnNeedleZoneEnter = TNeedleZoneEvent(form_.get(), &TGaugeForm::GaugeEnter, "GaugeEnter");
  g.OnNeedleZoneExit = TNeedleZoneEvent(form_.get(), &TGaugeForm::GaugeExit, "GaugeExit");
  // The values vary with the index, so items that change places or share values are noticed:
  // AdjustLength runs -20, -13, -6 and Width 1, 2, 3, while needle 1 hides its knob and needle 2
  // is hidden itself.
  for (int i = 0; i < 3; ++i) {
    TNeedle* n = g.Needles()->Add();
    n->SetAdjustLength(-20 + 7 * i);
    n->SetColor(i == 0 ? clTeal : clRed);
    n->SetShape(nsStraight);
    n->SetWidth(1 + i);
    n->SetVisible(i != 2);
    n->Center()->SetRadius(i);
    n->Center()->SetColor(clNavy);
    n->Center()->SetVisible(i != 1);
    // Only the middle needle gets motion and peak settings. The per-needle comparison below then
    // also shows that they don't spill over to its neighbours.
    if (i == 1) {
      n->SetMotion(nmBallistics);
      n->SetSettleTime(250);
      n->SetPeakMarker(pmLowest);
      n->SetPeakHold(700);
      n->SetPeakFallRate(12.5L);
    }
    // 10.1, 20.2 and 30.3 have no exact binary form, so text with too few digits would come back
    // as a different number and fail the exact comparison below.
    n->SetPosition(10.1L * (i + 1));
  }
  TScale& s = *g.Scale();
  s.SetAlign(saLeft);
  s.SetAngle(135);
  s.SetAngleOffset(-30);
  s.SetColor(clRed);
  s.SetDecimals(2);
  s.SetDirection(sdCCW);
  s.Font()->SetName("Goudy Old Style");
  // Zero is a real setting here, as it is for the minor ticks' length below; both are checked
  // after reading, so that a zero isn't dropped as if nothing had been set.
  s.Font()->SetCharset(0);
  s.SetMargin(7);
  s.SetLabelStep(12.5L);
  s.SetLabelPrefix("~");
  s.SetLabelSuffix(" 'bar'");
  // A third ends neither in binary nor in decimal, so this bound too comes back equal only if
  // enough digits are written.
  s.SetMax(100 + 1.0L / 3);
  s.SetMin(-12.25L);
  s.SetOptions({soHideFirstValue, soShowZones, soPictureStretch, soZonesAsPercentage});
  s.TicksMajor()->SetColor(clYellow);
  s.TicksMajor()->SetCount(12);
  s.TicksMajor()->SetLength(2);
  s.TicksMajor()->SetShape(tsCircle);
  s.TicksMajor()->SetWidth(3);
  s.TicksMinor()->SetCount(4);
  s.TicksMinor()->SetLength(0);
  s.SetTicksOffset(-8);
  s.SetVisible(false);
  s.SetWidth(16);
  const TColor colors[] = {static_cast<TColor>(0x00FF8080), clWindow, clRed};
  // Already ascending, so the sorted zone list keeps the order of creation and index 1 is still
  // the hidden zone at 90.5 when the copy is checked.
  const long double positions[] = {10, 90.5L, 100};
  for (int i = 0; i < 3; ++i) {
    TZone* z = s.Zones()->Add();
    z->SetColor(colors[i]);
    z->SetPosition(positions[i]);
    z->SetVisible(i != 1);
  }
  g.SetVisible(false);

  auto copy = RoundTrip();
  ASSERT_TRUE(copy && copy->Gauge1);
  const TOrbimeter& c = *copy->Gauge1;
  EXPECT_EQ(c.Parent(), copy.get());
  EXPECT_EQ(c.BoundsRect(), g.BoundsRect());
  EXPECT_EQ(c.Caption(), g.Caption());
  EXPECT_EQ(c.BorderStyle(), bsSingle);
  EXPECT_TRUE(c.ParentBackground());
  EXPECT_FALSE(c.ParentFont());
  EXPECT_EQ(c.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  ASSERT_EQ(c.Needles()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TNeedle* a = g.Needles()->Items(i);
    const TNeedle* b = c.Needles()->Items(i);
    EXPECT_EQ(b->Position(), a->Position()) << i;  // all 80 bits
    EXPECT_EQ(b->AdjustLength(), a->AdjustLength()) << i;
    EXPECT_EQ(b->Center()->Radius(), a->Center()->Radius()) << i;
    EXPECT_EQ(b->Center()->Visible(), a->Center()->Visible()) << i;
    EXPECT_EQ(b->Motion(), a->Motion()) << i;
    EXPECT_EQ(b->SettleTime(), a->SettleTime()) << i;
    EXPECT_EQ(b->PeakMarker(), a->PeakMarker()) << i;
    EXPECT_EQ(b->PeakHold(), a->PeakHold()) << i;
    EXPECT_EQ(b->PeakFallRate(), a->PeakFallRate()) << i;
    // A form's needles are shown at rest where they point.
    EXPECT_FALSE(b->Moving()) << i;
    // Compared with the original's Position rather than its DisplayedPosition: needle 1 has
    // ballistic motion, and what it displays may differ from where it points.
    EXPECT_EQ(b->DisplayedPosition(), a->Position()) << i;
  }
  EXPECT_FALSE(c.Animating());
  const TScale& cs = *c.Scale();
  EXPECT_EQ(cs.Max(), s.Max());
  EXPECT_EQ(cs.Min(), s.Min());
  EXPECT_EQ(cs.Options(), s.Options());
  EXPECT_EQ(cs.LabelStep(), 12.5L);
  EXPECT_EQ(cs.LabelPrefix(), "~");
  EXPECT_EQ(cs.LabelSuffix(), " 'bar'");
  EXPECT_EQ(cs.Font()->Charset(), 0);
  EXPECT_EQ(cs.TicksMajor()->Shape(), tsCircle);
  EXPECT_EQ(cs.TicksMinor()->Length(), 0);
  ASSERT_EQ(cs.Zones()->Count(), 3);
  EXPECT_EQ(cs.Zones()->Items(1)->Position(), 90.5L);
  EXPECT_FALSE(cs.Zones()->Items(1)->Visible());

  // Both events lead to the same handler, so the copy's log must hold its own gauge twice. Had the
  // names been bound to the form that was written, copy->clicks would stay empty.
  copy->Gauge1->OnClick(copy->Gauge1);
  copy->Gauge1->OnMouseEnter(copy->Gauge1);
  EXPECT_EQ(copy->clicks, (std::vector<TObject*>{copy->Gauge1, copy->Gauge1}));
  EXPECT_FALSE(copy->Gauge1->TCustomControl::OnMouseEnter.Assigned());  // the gauge's own event, not the toolkit's
}

// A gauge that its owner makes at run time has no needle and the plain
// ticks; the form then stores its bounds, the caption that followed its
// name, the flags a gauge always stores, and the scale's always-stored values (its colour is the clWindow it
// copied before the gauge coloured itself).
TEST_F(GaugePublishedTest, GaugeMadeAtRunTimeWritesOnlyWhatDiffers) {
  // The full text is compared, so an extra line or a changed order fails as well. Bounds come
  // first, then the properties by name, which is why Needles and Position land in the middle of
  // these lines further down.
  const std::string defaults =
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 200\n"
      "    Height = 200\n"
      "    Caption = 'Gauge1'\n"
      "    ParentBackground = False\n"
      "    ParentColor = False\n"
      "    Scale.AngleOffset = 0\n"
      "    Scale.Color = clWindow\n"
      "    Scale.Decimals = 0\n"
      "    Scale.TicksOffset = 0\n"
      "    UseGDIPlus = False\n";
  const std::string form =
      "object GaugeForm: TGaugeForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Caption = 'GaugeForm'\n"
      "  ClientHeight = 250\n"
      "  ClientWidth = 300\n";
  EXPECT_EQ(WriteComponentToText(form_.get()), form + "  object Gauge1: TOrbimeter\n" + defaults + "  end\nend\n");

  // One needle and one position give two Position lines: gauge_->SetPosition(42) moves the needle,
  // and the gauge stores the same 42.0 as its own. The item's AdjustLength is written even though
  // it is 0.
  gauge_->Needles()->Add();
  gauge_->SetPosition(42);
  gauge_->Scale()->Font()->SetHeight(-12);
  EXPECT_EQ(WriteComponentToText(form_.get()), form +
                                                   "  object Gauge1: TOrbimeter\n"
                                                   "    Left = 0\n"
                                                   "    Top = 0\n"
                                                   "    Width = 200\n"
                                                   "    Height = 200\n"
                                                   "    Caption = 'Gauge1'\n"
                                                   "    Needles = <\n"
                                                   "      item\n"
                                                   "        AdjustLength = 0\n"
                                                   "        Position = 42.0\n"
                                                   "      end>\n"
                                                   "    ParentBackground = False\n"
                                                   "    ParentColor = False\n"
                                                   "    Position = 42.0\n"
                                                   "    Scale.AngleOffset = 0\n"
                                                   "    Scale.Color = clWindow\n"
                                                   "    Scale.Decimals = 0\n"
                                                   "    Scale.Font.Height = -12\n"
                                                   "    Scale.TicksOffset = 0\n"
                                                   "    UseGDIPlus = False\n"
                                                   "  end\nend\n");
}

// A gauge read as the root of a form starts as a form's gauge does: without
// the needle and ticks of one made without an owner.
TEST_F(GaugePublishedTest, GaugeReadAloneStartsAsAFormsGauge) {
  // Here the gauge itself is the outermost object of the text, so reading creates it without a
  // form around it.
  const std::string text = WriteComponentToText(gauge_);
  std::unique_ptr<TComponent> root = ReadComponentFromText(text);
  auto* gauge = dynamic_cast<TOrbimeter*>(root.get());
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->Needles()->Count(), 0);
  EXPECT_EQ(gauge->Scale()->TicksMajor()->Length(), 5);
  EXPECT_EQ(gauge->Scale()->TicksMinor()->Count(), 10);
  EXPECT_EQ(WriteComponentToText(gauge), text);

  TOrbimeter designed(nullptr);  // one needle, ticks 10/15 and 4/10: all stored
  const std::string designedText = WriteComponentToText(&designed);
  // Reading starts from the plain state checked above, so the needle and the ticks of the designed
  // gauge can only come from the text. The temporary pointer returned by the read lives until the
  // comparison's first argument has been computed.
  EXPECT_EQ(WriteComponentToText(ReadComponentFromText(designedText).get()), designedText);
}

// The three numbers are what reading must give, which in MaxBeforeMin is not what setup stored.
// The setups are lambdas without captures, since only those convert to a plain function pointer.
struct LoadOrderCase {
  const char* name;
  void (*setup)(TOrbimeter&);
  long double position, min, max;  // of the gauge read back
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const LoadOrderCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one GaugePublishedTest already has.
class GaugeLoadOrderTest : public GaugePublishedTest, public ::testing::WithParamInterface<LoadOrderCase> {};

// Max before Min: each bound is set through its setter against what has
// been read so far.
TEST_P(GaugeLoadOrderTest, ValuesMeetTheBoundsReadBeforeThem) {
  const LoadOrderCase& c = GetParam();
  c.setup(*gauge_);
  // Uses Read and not RoundTrip, because the text needn't repeat: in MaxBeforeMin the file says
  // Max -50, but the gauge read from it has Max kMinScaleGap and would write that.
  auto copy = Read(WriteComponentToText(form_.get()));
  ASSERT_TRUE(copy && copy->Gauge1);
  EXPECT_EQ(copy->Gauge1->Position(), c.position);
  EXPECT_EQ(copy->Gauge1->Scale()->Min(), c.min);
  EXPECT_EQ(copy->Gauge1->Scale()->Max(), c.max);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeLoadOrderTest,
                         ::testing::Values(
                             // Max meets the default Min 0 first.
                             LoadOrderCase{"MaxBeforeMin",
                                           [](TOrbimeter& g) {
                                             // Min goes down first so that Max -50 is valid when
                                             // set. Reading takes them the other way round: Max
                                             // -50 meets Min 0 and is raised to kMinScaleGap, then
                                             // Min becomes -100 and Max stays where it was put.
                                             g.Scale()->SetMin(-100);
                                             g.Scale()->SetMax(-50);
                                           },
                                           0, -100, kMinScaleGap},
                             LoadOrderCase{"RangeAboveTheDefault",
                                           [](TOrbimeter& g) {
                                             // Max goes up first to make room for Min 200. Reading
                                             // uses the same order: 300 is above Min 0, then 200
                                             // is below Max 300, so both come back. There is no
                                             // needle, and Position is expected to be 0 although
                                             // Min is 200.
                                             g.Scale()->SetMax(300);
                                             g.Scale()->SetMin(200);
                                           },
                                           0, 200, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoredPositionCase {
  const char* name;
  void (*setup)(TOrbimeter&);
  long double position;  // read back
};

void PrintTo(const StoredPositionCase& c, std::ostream* os) { *os << c.name; }

class GaugeStoredPositionTest : public GaugePublishedTest, public ::testing::WithParamInterface<StoredPositionCase> {};

// Position is stored before the scale but waits for it: the needle comes
// back where it was written, and the text reads back the same.
TEST_P(GaugeStoredPositionTest, ComesBackAsWritten) {
  const StoredPositionCase& c = GetParam();
  // Unlike the load order cases, these must reproduce their text exactly, so a setup may only use
  // ranges that survive Max being read before Min.
  c.setup(*gauge_);
  const std::string text = WriteComponentToText(form_.get());
  auto copy = Read(text);
  ASSERT_TRUE(copy && copy->Gauge1);
  EXPECT_EQ(copy->Gauge1->Position(), c.position);
  EXPECT_EQ(WriteComponentToText(copy.get()), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeStoredPositionTest,
    ::testing::Values(
        StoredPositionCase{"WithinTheDefaultRange", [](TOrbimeter& g) { g.Needles()->Add()->SetPosition(42); }, 42},
        StoredPositionCase{"AboveTheDefaultRange",
                           [](TOrbimeter& g) {
                             // The needle and the range must be there before SetPosition, which
                             // would otherwise clamp 150 to the default range. In the file
                             // Position = 150.0 stands before Scale.Max = 200.0, so clamping it as
                             // soon as it was read would lose it in the same way.
                             g.Needles()->Add();
                             g.Scale()->SetMax(200);
                             g.SetPosition(150);
                           },
                           150},
        StoredPositionCase{"RangeAboveTheDefault",
                           [](TOrbimeter& g) {
                             g.Needles()->Add();
                             // The order matters three times: Max 300 makes room for Min 200, and
                             // only then does 250 lie inside the range and pass the gauge's setter
                             // unchanged.
                             g.Scale()->SetMax(300);
                             g.Scale()->SetMin(200);
                             g.SetPosition(250);
                           },
                           250},
        StoredPositionCase{"BelowTheDefaultRange",
                           [](TOrbimeter& g) {
                             g.Needles()->Add();
                             g.Scale()->SetMin(-100);
                             g.SetPosition(-50);
                           },
                           -50},
        // Only the gauge's setter clamps: the needle's own may stand outside.
        StoredPositionCase{"NeedleOutsideTheRange", [](TOrbimeter& g) { g.Needles()->Add()->SetPosition(150); }, 150}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that stores Position without the needle's own: clamped against the
// scale as it was read, whatever came after Position in the file.
TEST_F(GaugePublishedTest, AStoredPositionMeetsTheStoredScale) {
  struct Case {
    const char* lines;
    long double position;
  };
  // 150 fits under the stored Max of 200 although it is read first. 250 is cut to 200 whichever of
  // the two lines comes first, and NAN ends up at the stored Min of -10.
  const Case cases[] = {
      {"    Position = 150.0\n    Scale.Max = 200.0\n", 150},
      {"    Position = 250.0\n    Scale.Max = 200.0\n", 200},
      {"    Scale.Max = 200.0\n    Position = 250.0\n", 200},
      {"    Position = NAN\n    Scale.Min = -10.0\n", -10},
  };
  for (const Case& c : cases) {
    // The needle's item is left empty, so no position of its own competes with the gauge's line
    // and the result shows the clamping alone.
    auto copy = Read(FormWith("    Needles = <\n      item\n      end>\n" + std::string(c.lines)));
    ASSERT_TRUE(copy && copy->Gauge1);
    EXPECT_EQ(copy->Gauge1->Position(), c.position) << c.lines;
  }
}

// ZoneOrder gives one character per zone, taken from its colour, so $41, $42 and $43 read as A, B
// and C. Positions 60, 20 and 40 sort to B, C, A. The hidden zone C must then be at index 1, which
// shows that Visible moved along with its zone.
TEST_F(GaugePublishedTest, ZonesAreSortedAsTheyAreRead) {
  auto copy =
      Read(FormWith("    Scale.Zones = <\n"
                    "      item\n        Color = $41\n        Position = 60.0\n        Visible = True\n      end\n"
                    "      item\n        Color = $42\n        Position = 20.0\n        Visible = True\n      end\n"
                    "      item\n        Color = $43\n        Position = 40.0\n        Visible = False\n      end>\n"));
  ASSERT_TRUE(copy && copy->Gauge1);
  EXPECT_EQ(ZoneOrder(copy->Gauge1->Scale()->Zones()), "BCA");
  EXPECT_FALSE(copy->Gauge1->Scale()->Zones()->Items(1)->Visible());
}

// The zones arrive after the needles, while the gauge is loading: nobody
// hears of them, and loading ends without looking at the needles again, so
// the needle is in no zone until its next move. A stored Position that is
// not where the needle stands is such a move, made when loading ends.
TEST_F(GaugePublishedTest, LoadingRaisesNoZoneEventsAndEvaluatesNothingAtTheEnd) {
  // The needle's item always says 50, and only the gauge's Position varies. The handlers are named
  // before the zones, so they are already stored when the zones arrive and silence isn't due to
  // unset events.
  const auto read = [](const char* position) {
    return Read(
        FormWith("    Needles = <\n"
                 "      item\n        AdjustLength = 0\n        Position = 50.0\n      end>\n"
                 "    OnNeedleZoneEnter = GaugeEnter\n"
                 "    OnNeedleZoneExit = GaugeExit\n"
                 "    Position = " +
                 std::string(position) +
                 "\n"
                 "    Scale.Zones = <\n"
                 "      item\n        Color = clRed\n        Position = 40.0\n        Visible = True\n      end\n"
                 "      item\n        Color = clLime\n        Position = 80.0\n        Visible = True\n      end>\n"));
  };
  auto copy = read("50.0");
  ASSERT_TRUE(copy && copy->Gauge1);
  EXPECT_TRUE(copy->zones.empty());
  EXPECT_EQ(copy->Gauge1->Needles()->Items(0)->CurrentZone(), -1);
  EXPECT_EQ(copy->Gauge1->Position(), 50);
  // 30 lies below the first zone's 40, so this is zone 0. No exit is logged before it, because the
  // needle was in no zone (-1) until now.
  copy->Gauge1->SetPosition(30);
  EXPECT_EQ(copy->zones, std::vector<std::string>{"enter 0 0"});

  // Assigning frees the first form together with its log. The gauge's 70 differs from the needle's
  // 50, so the needle moves as loading ends and enters zone 1, the one up to 80.
  copy = read("70.0");
  ASSERT_TRUE(copy && copy->Gauge1);
  EXPECT_EQ(copy->zones, std::vector<std::string>{"enter 0 1"});
  EXPECT_EQ(copy->Gauge1->Position(), 70);
}

// Read into a gauge whose scale image is up to date: zones that arrive
// while loading leave it marked valid and ask for no repaint.
TEST_F(GaugePublishedTest, ZonesReadWhileLoadingLeaveTheImageValid) {
  TProbeGauge gauge(form_.get());
  gauge.SetParent(form_.get());
  PaintOnce(&gauge);
  // Without a valid image at this point, the check after reading would prove nothing.
  ASSERT_FALSE(gauge.Scale()->NeedsRedraw());
  // Parenting and painting may have counted already; from zero, the counter holds only what the
  // reading asks for.
  gauge.Invalidations = 0;
  ReadComponentResource(&gauge,
                        "object Probe: TOrbimeter\n"
                        "  Scale.Zones = <\n"
                        "    item\n      Color = clRed\n      Position = 40.0\n      Visible = True\n    end\n"
                        "    item\n      Color = clLime\n      Position = 20.0\n      Visible = True\n    end>\n"
                        "end\n");
  // Sorting puts 20 before 40, so lime comes before red. The low byte of clLime is zero, and the
  // braces keep that character where a string literal passed as a C string would end at it.
  EXPECT_EQ(ZoneOrder(gauge.Scale()->Zones()), std::string({static_cast<char>(clLime), static_cast<char>(clRed)}));
  EXPECT_FALSE(gauge.Scale()->NeedsRedraw());
  EXPECT_EQ(gauge.Invalidations, 0);
}

// The demo's layout: a panel on a gauge, two shapes on the panel.
TEST_F(GaugePublishedTest, PanelOnAGaugeAndShapesOnThePanelKeepTheirParents) {
  gauge_->SetBounds(2, 4, 249, 145);
  auto* panel = form_->Create<TPanel>();
  panel->SetName("Panel1");
  panel->SetParent(gauge_);
  // 113 + 32 is 145, the gauge's height, and 249 is its width. The panel therefore already sits
  // where alBottom puts it, and aligning it again after reading must leave its bounds alone.
  panel->SetBounds(0, 113, 249, 32);
  panel->SetAlign(alBottom);
  panel->SetBevelWidth(2);
  panel->SetColor(clAppWorkSpace);
  panel->SetParentBackground(false);
  // Owner and parent differ here: the form owns the shapes, so FindComponent on the copy finds
  // them, while the panel shows them. The order of creation is the order expected from Controls(0)
  // and Controls(1).
  for (const char* name : {"Shape1", "Shape2"}) {
    auto* shape = form_->Create<TShape>();
    shape->SetName(name);
    shape->SetParent(panel);
  }

  auto copy = RoundTrip();
  ASSERT_TRUE(copy && copy->Gauge1);
  auto* panel1 = dynamic_cast<TPanel*>(copy->FindComponent("Panel1"));
  ASSERT_NE(panel1, nullptr);
  EXPECT_EQ(panel1->Parent(), copy->Gauge1);
  EXPECT_EQ(panel1->BoundsRect(), panel->BoundsRect());
  ASSERT_EQ(panel1->ControlCount(), 2);
  EXPECT_EQ(panel1->Controls(0), copy->FindComponent("Shape1"));
  EXPECT_EQ(panel1->Controls(1), copy->FindComponent("Shape2"));
}

TEST_F(GaugePublishedTest, PictureDataReadsBackWithTheSamePixels) {
  TBitmap bitmap;
  bitmap.SetSize(5, 3);
  // x + 5 * y numbers the pixels 0 to 14, so no two share a colour; the last one is 0x0E1C31. The
  // three channels grow at different rates without overflowing, so swapped rows, columns or
  // channels would show.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) bitmap.Canvas()->SetPixels(x, y, static_cast<TColor>(0x010203 * (x + 5 * y) + 7));
  gauge_->Scale()->Picture()->SetGraphic(&bitmap);

  const std::string text = WriteComponentToText(form_.get());
  EXPECT_NE(text.find("Scale.Picture.Data = {\n      07544269746D6170"), std::string::npos) << text;
  auto copy = RoundTrip();
  ASSERT_TRUE(copy && copy->Gauge1);
  auto* read = dynamic_cast<TBitmap*>(copy->Gauge1->Scale()->Picture()->Graphic());
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Width(), 5);
  ASSERT_EQ(read->Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(read->Canvas()->Pixels(x, y), bitmap.Canvas()->Pixels(x, y)) << x << "," << y;
}

TEST_F(GaugePublishedTest, PictureDataThatIsNoBitmapFailsWithItsLine) {
  struct Bad {
    const char* data;
    const char* reason;
  };
  for (const Bad& bad : {Bad{"055449636F6E00", "Unknown graphic class TIcon"}, Bad{"07544269746D6170FFFF", ""},
                         Bad{"", "no class name"}}) {
    // Reading must throw before a form comes back, so reaching ADD_FAILURE means the bad data was
    // accepted. An exception of another type isn't caught here and fails the test too.
    try {
      Read(FormWith("    Scale.Picture.Data = {" + std::string(bad.data) + "}\n"));
      ADD_FAILURE() << bad.data << " was read";
    } catch (const EReadError& e) {
      const std::string message = e.what();
      // rfind with position 0 tests for a prefix. The number is 3 because FormWith puts two lines
      // before the gauge's own, so the message must name the line of the data itself.
      EXPECT_EQ(message.rfind("Line 3: ", 0), 0u) << message;
      EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
    }
  }
}

}  // namespace

}  // namespace orbimeter
