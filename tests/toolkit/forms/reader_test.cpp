// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "fixtures.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// Tests reading form text into components. Some tests write a form, read the text back and compare
// both text and values; others read text spelled out in the test and check what the setters made
// of it. Along the way they pin down the order of a read: properties are set in file order while
// the component is loading, references to other components are filled in once the whole form is
// read, and Loaded comes last. The remaining tests cover reading into an existing root and reading
// for an owner, including a read that fails.
TFxForm* AsForm(const std::unique_ptr<TComponent>& c) {
  auto* form = dynamic_cast<TFxForm*>(c.get());
  EXPECT_NE(form, nullptr);
  return form;
}

// The lookup goes through the root because it owns the components of the form, however deep they
// are nested by parent. A missing or differently typed component is reported under its name, and
// the result is then null.
TFxGauge* GaugeOf(TComponent* root, const char* name = "Gauge1") {
  auto* gauge = dynamic_cast<TFxGauge*>(root->FindComponent(name));
  EXPECT_NE(gauge, nullptr) << name;
  return gauge;
}

// A form with every kind of property changed from its default.
std::unique_ptr<TFxForm> EverythingChanged() {
  auto form = std::make_unique<TFxForm>(nullptr);
  form->SetName("Form1");
  form->SetLeft(12);
  auto* panel = form->Create<TFxPanel>();
  panel->SetName("Panel1");
  panel->SetParent(form.get());
  auto* gauge = form->Create<TFxGauge>();
  gauge->SetName("Gauge1");
  gauge->SetTag(INT64_MIN);
  // Added out of order on purpose of the sort: the collection ends up as 10, 90, 100, so index 1
  // is the item at 90 and index 2 the one at 100. The radius is a tenth of the position, which
  // identifies each item after it has moved.
  for (long double p : {100.0L, 10.0L, 90.0L}) {
    auto* item = static_cast<TFxItem*>(gauge->Items()->Add());
    item->SetColor(p == 90 ? clWindow : clRed);
    item->SetVisible(p != 90);
    item->Knob()->SetRadius(static_cast<int>(p) / 10);
    item->SetPosition(p);
  }
  gauge->SetPosition(1.0L / 3);
  gauge->Range()->SetMax(300);
  gauge->Range()->SetMin(-1e-300L);
  gauge->SetCount(7);
  gauge->SetOffset(-8);
  gauge->SetSmall(200);
  gauge->SetBig(INT64_MAX);
  gauge->SetRatio(std::numeric_limits<long double>::denorm_min());
  gauge->SetScale(-1e300);
  gauge->SetActive(true);
  gauge->SetFlag(true);
  gauge->SetShape(fxSquare);
  gauge->SetOptions({});
  gauge->SetColor(static_cast<TColor>(0x00707000));
  // Brings together what needs special treatment in a string literal: a quote, a control
  // character, a length that forces a split into joined pieces, and a character of two UTF-8
  // bytes.
  gauge->SetCaption("Quote ' tab\t" + std::string(100, 'x') + " caf\xC3\xA9");
  gauge->SetTitle("");
  // Holds an entry that is a lone quote and one that is empty; both must survive as entries of
  // their own.
  gauge->SetLines({"first", std::string(80, 'y'), "'", ""});
  gauge->Font()->SetName("Goudy Old Style");
  gauge->Font()->SetHeight(-13);
  gauge->Font()->SetColor(clHighlight);
  gauge->Font()->SetStyle({fsUnderline});
  // At 32 bytes per line, 70 bytes take three lines (32 + 32 + 6), so the reader has to join them.
  gauge->SetData(std::vector<std::uint8_t>(70, 0x42));
  // The third argument is the name the event is written under, and the reader finds the method
  // again by that name.
  gauge->OnChange = TNotifyEvent(form.get(), &TFxForm::GaugeChange, "GaugeChange");
  gauge->OnZone = TFxZoneEvent(form.get(), &TFxForm::GaugeZone, "GaugeZone");
  return form;
}

TEST(FormReader, ReadingWhatWasWrittenGivesTheSameTextAndValues) {
  const auto original = EverythingChanged();
  const std::string text = WriteComponentToText(original.get());
  const auto root = ReadComponentFromText(text);
  // Comparing the second text with the first covers each property that is written; the checks
  // below add the values themselves, as an error made alike in writing and reading would not show
  // in the text.
  EXPECT_EQ(WriteComponentToText(root.get()), text);

  TFxForm* form = AsForm(root);
  // Fatal, because the lines below dereference the form.
  ASSERT_NE(form, nullptr);
  TFxGauge* gauge = GaugeOf(form);
  const TFxGauge* source = GaugeOf(original.get());
  EXPECT_EQ(form->Left(), 12);
  EXPECT_EQ(gauge->Tag(), INT64_MIN);
  EXPECT_EQ(gauge->Big(), INT64_MAX);
  EXPECT_EQ(gauge->Caption(), source->Caption());
  EXPECT_EQ(gauge->Lines(), source->Lines());
  EXPECT_EQ(gauge->Title(), "");
  EXPECT_EQ(gauge->Data(), source->Data());
  EXPECT_EQ(gauge->Font()->Name(), "Goudy Old Style");
  EXPECT_EQ(gauge->Font()->Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(gauge->Ratio(), std::numeric_limits<long double>::denorm_min());
  EXPECT_EQ(gauge->Scale(), -1e300);
  EXPECT_EQ(gauge->Range()->Min(), -1e-300L);
  // Position was stored before the range, so it met the default range; 1/3
  // lies inside it and must come back to the last bit.
  EXPECT_EQ(gauge->Position(), 1.0L / 3);
  ASSERT_EQ(gauge->Items()->Count(), 3);
  EXPECT_EQ(gauge->Items()->At(1)->Position(), 90);
  EXPECT_FALSE(gauge->Items()->At(1)->Visible());
  // The item at 100 was added first and sorted last; its radius is 100 / 10.
  EXPECT_EQ(gauge->Items()->At(2)->Knob()->Radius(), 10);
  // The events are bound to the form that was read, not to the original.
  gauge->OnChange(gauge);
  gauge->OnZone(gauge, 2, 3);
  EXPECT_EQ(form->changes, std::vector<TObject*>{gauge});
  // The arguments 2 and 3 show up as the single entry 23, so swapped arguments would be noticed.
  EXPECT_EQ(form->zones, std::vector<int>{23});
  EXPECT_TRUE(original->changes.empty());
  // The form's members point at the children of their names.
  EXPECT_EQ(form->Gauge1, gauge);
  EXPECT_EQ(form->Panel1, form->FindComponent("Panel1"));
  EXPECT_EQ(form->Panel1->Parent(), form);
}

TEST(FormReader, FloatingPointValuesReadBackExactly) {
  // Covers fractions with no exact binary form, both ends of the range, a denormal, a number with
  // more digits than the type can hold, and the infinities.
  const long double values[] = {0.1L,
                                -1.0L / 3,
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::lowest(),
                                std::numeric_limits<long double>::min(),
                                std::numeric_limits<long double>::denorm_min() * 3,
                                123456789012345678901.0L,
                                std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity()};
  for (long double value : values) {
    auto form = std::make_unique<TFxForm>(nullptr);
    // The gauge gets no name here, so it is fetched by index after reading.
    form->Create<TFxGauge>()->SetRatio(value);
    const auto root = ReadComponentFromText(WriteComponentToText(form.get()));
    const long double back = dynamic_cast<TFxGauge*>(root->Components(0))->Ratio();
    // Compared without tolerance: the text must lead back to the identical value. The cast to
    // double affects only the failure message.
    EXPECT_EQ(back, value) << static_cast<double>(value);
  }
  auto form = std::make_unique<TFxForm>(nullptr);
  form->Create<TFxGauge>()->SetRatio(std::numeric_limits<long double>::quiet_NaN());
  const auto root = ReadComponentFromText(WriteComponentToText(form.get()));
  // NaN is unequal even to itself, so it cannot go through the comparison in the loop.
  EXPECT_TRUE(std::isnan(dynamic_cast<TFxGauge*>(root->Components(0))->Ratio()));
}

TEST(FormReader, SetsPropertiesInFileOrderWhileLoadingThenCallsLoaded) {
  const auto root = ReadComponentFromText(
      "object Form1: TFxForm\n"
      "  object Gauge1: TFxGauge\n"
      "    Position = 150.0\n"
      "    Range.Max = 200.0\n"
      "    Count = 0\n"
      "  end\n"
      "end\n");
  TFxGauge* gauge = GaugeOf(root.get());
  // The log records each setter call with the state at that moment. Loaded stands last and without
  // the suffix, so it ran after the state was cleared.
  EXPECT_EQ(gauge->log, (std::vector<std::string>{"Position:LR", "Range.Max:LR", "Count:LR", "Loaded"}));
  EXPECT_EQ(gauge->loadedCalls, 1);
  // Clamped against the range as it stood when Position was read.
  EXPECT_EQ(gauge->Position(), 100);
  EXPECT_EQ(gauge->Range()->Max(), 200);
  // The text says 0, so the setter's own lower bound applies during loading as well.
  EXPECT_EQ(gauge->Count(), 1);
  EXPECT_TRUE(gauge->ComponentState().Empty());
  EXPECT_TRUE(root->ComponentState().Empty());
}

// The setters keep Min and Max at least 0.000001 apart, moving the value being set and not the
// other one. In the last case Min = 200 meets the default Max of 100 and becomes 100 - 0.000001;
// Max = 300 then fits, but Min is not revisited. The order of the lines in a file therefore
// changes the result.
TEST(FormReader, AppliesRangeBoundsInTheOrderTheyAreRead) {
  struct Case {
    const char* lines;
    long double max, min;
  };
  const Case cases[] = {
      // Max is compared with the Min stored at the time (0).
      {"Range.Max = -50.0\n Range.Min = -100.0\n", 0.000001L, -100},
      {"Range.Max = 300.0\n Range.Min = 200.0\n", 300, 200},
      // The same values the other way round meet the old Max first.
      {"Range.Min = 200.0\n Range.Max = 300.0\n", 300, 100 - 0.000001L},
  };
  for (const Case& c : cases) {
    const auto root = ReadComponentFromText(std::string("object G: TFxGauge\n") + c.lines + "end\n");
    auto* gauge = dynamic_cast<TFxGauge*>(root.get());
    EXPECT_EQ(gauge->Range()->Max(), c.max) << c.lines;
    EXPECT_EQ(gauge->Range()->Min(), c.min) << c.lines;
  }
}

TEST(FormReader, ReplacesCollectionItemsAndSortsThemAsTheyAreRead) {
  TFxGauge gauge(nullptr);
  // These items must be gone after the read; if the new ones were appended, the count below would
  // be 6.
  for (int i = 0; i < 3; ++i) gauge.Items()->Add();
  // The calls to Add above were reported outside loading, so the counter has to start again from
  // zero.
  gauge.Items()->updatesOutsideLoading = 0;
  ReadComponentResource(&gauge,
                        "object G: TFxGauge\n"
                        "  Items = <\n"
                        "    item Position = 90.0 Knob.Radius = 9 end\n"
                        "    item Color = clRed Position = 10.0 end\n"
                        "    item Position = 100.0 end>\n"
                        "end\n");
  ASSERT_EQ(gauge.Items()->Count(), 3);
  EXPECT_EQ(gauge.Items()->At(0)->Position(), 10);
  EXPECT_EQ(gauge.Items()->At(0)->Color(), clRed);
  // The radius was read with position 90 in the first item, so the item moved as a whole.
  EXPECT_EQ(gauge.Items()->At(1)->Knob()->Radius(), 9);
  EXPECT_EQ(gauge.Items()->At(2)->Position(), 100);
  // Every report came while the gauge was loading; none once it ended.
  EXPECT_EQ(gauge.Items()->updatesOutsideLoading, 0);
  // Guards the check before it: a count of zero outside loading would mean nothing if no reports
  // were made at all.
  EXPECT_GT(gauge.Items()->updatesWhileLoading, 0);
  EXPECT_EQ(gauge.Name(), "G");
  EXPECT_EQ(gauge.loadedCalls, 1);
}

TEST(FormReader, ReadsEveryWrittenFormOfAValue) {
  // Keywords, class, property and member names vary in case, and numbers and strings use spellings
  // that the writer does not produce.
  const auto root = ReadComponentFromText(
      "OBJECT G: tfxgauge\n"
      "  count = $10\n"
      "  Offset = -$10\n"
      "  Big = $FFFFFFFFFFFFFFFF\n"
      "  Position = 8.000000000000000000\n"
      "  Ratio = 25\n"
      "  Scale = 1.5e+2\n"
      "  ACTIVE = true\n"
      "  Shape = FXSQUARE\n"
      "  Options = [ foShadow , FOLABELS ]\n"
      "  Color = -16777201\n"
      "  Font.Color = $FF00000D\n"
      "  Font.Charset = EASTEUROPE_CHARSET\n"
      "  Font.Style = []\n"
      "  Font.Size = 12\n"
      "  Caption = 'a' +\n"
      "    'b'#65#$42'c' + #233\n"
      "  Title = ''\n"
      "  Lines = ()\n"
      "  Data = {\n"
      "    0a0B\n"
      "    0C}\n"
      "END\n");
  auto* g = dynamic_cast<TFxGauge*>(root.get());
  EXPECT_EQ(g->Count(), 16);
  EXPECT_EQ(g->Offset(), -16);
  // Sixteen F digits set all 64 bits, which is -1 as a signed number; a full-width hexadecimal
  // value is taken as a bit pattern.
  EXPECT_EQ(g->Big(), -1);
  EXPECT_EQ(g->Position(), 8);
  EXPECT_EQ(g->Ratio(), 25);
  EXPECT_EQ(g->Scale(), 150);
  EXPECT_TRUE(g->Active());
  EXPECT_EQ(g->Shape(), fxSquare);
  EXPECT_EQ(g->Options(), (TFxOptions{foLabels, foShadow}));
  // -16777201 is the signed 32-bit reading of $FF00000F: -16777216 is $FF000000, and 15 is added.
  EXPECT_EQ(g->Color(), clBtnFace);
  EXPECT_EQ(g->Font()->Color(), clHighlight);
  EXPECT_EQ(g->Font()->Charset(), 238);
  // Size is kept as a height: 12 * 96 / 72 = 16, with the sign turned.
  EXPECT_EQ(g->Font()->Height(), -16);
  // The '+' carries the string over the line break, while quoted pieces and # codes join directly:
  // #65 is A, #$42 is B, and #233 becomes the two bytes C3 A9 in UTF-8.
  EXPECT_EQ(g->Caption(), "abABc\xC3\xA9");
  EXPECT_EQ(g->Title(), "");
  EXPECT_EQ(g->Data(), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C}));
}

TEST(FormReader, ColoursReadFromAnyIntegerForm) {
  for (const char* text : {"clBtnFace", "$FF00000F", "-16777201", "4278190095"}) {
    // The object is on one line: line breaks are not needed between properties or before 'end'.
    const auto root = ReadComponentFromText(std::string("object G: TFxGauge Color = ") + text + " end");
    EXPECT_EQ(dynamic_cast<TFxGauge*>(root.get())->Color(), clBtnFace) << text;
  }
}

// A reference waits for the whole form: it may name a component further on,
// or the root, and is set while the form is still loading, before Loaded.
TEST(FormReader, ReferencesAreSetByNameOnceTheFormIsRead) {
  // Offset and Flag are listed because the writer stores them even when they are zero and False;
  // without them the final comparison of texts would fail.
  const std::string text =
      "object Form1: TFxForm\n"
      "  object Gauge1: TFxGauge\n"
      "    Offset = 0\n"
      "    Flag = False\n"
      "    Partner = Panel1\n"
      "  end\n"
      "  object Gauge2: TFxGauge\n"
      "    Offset = 0\n"
      "    Flag = False\n"
      "    Partner = Form1\n"
      "  end\n"
      "  object Panel1: TFxPanel\n"
      "  end\n"
      "end\n";
  const auto root = ReadComponentFromText(text);
  TFxForm* form = AsForm(root);
  ASSERT_NE(form, nullptr);
  TFxGauge* gauge = GaugeOf(form);
  EXPECT_EQ(gauge->Partner(), form->Panel1);
  EXPECT_EQ(GaugeOf(form, "Gauge2")->Partner(), form);
  // Partner is logged after the properties read in place, yet still with the loading suffix and
  // ahead of Loaded, so Loaded can rely on the reference.
  EXPECT_EQ(gauge->log, (std::vector<std::string>{"Offset:LR", "Flag:LR", "Partner:LR", "Loaded"}));
  EXPECT_EQ(WriteComponentToText(form), text);
}

// Classic tools write a list as its Strings; both forms read the same.
TEST(FormReader, ListsReadWithOrWithoutStrings) {
  struct Case {
    const char* line;
    std::vector<std::string> lines;
  };
  // In the last row '+' joins two pieces into one entry, while the '' after them, with no '+',
  // starts a new one, giving two entries.
  const Case cases[] = {
      {"Lines = ('a' 'b')", {"a", "b"}},
      {"Lines.Strings = (\n    'a'\n    'b')", {"a", "b"}},
      {"lines.STRINGS = ()", {}},
      {"Lines.Strings = ('it''s ' + 'joined' '')", {"it's joined", ""}},
  };
  for (const Case& c : cases) {
    const auto root = ReadComponentFromText(std::string("object G: TFxGauge\n  ") + c.line + "\nend\n");
    EXPECT_EQ(dynamic_cast<TFxGauge*>(root.get())->Lines(), c.lines) << c.line;
  }
}

TEST(FormReader, ReadsIntoAnExistingRootAndNestsByParent) {
  TFxForm form(nullptr);
  ReadComponentResource(&form,
                        "object Main: TFxForm\n"
                        "  Left = 3\n"
                        "  object Panel1: TFxPanel\n"
                        "    object Inner: TFxPanel\n"
                        "    end\n"
                        "  end\n"
                        "  object Gauge1: TFxGauge\n"
                        "    OnChange = GaugeChange\n"
                        "  end\n"
                        "end\n");
  EXPECT_EQ(form.Name(), "Main");
  EXPECT_EQ(form.Left(), 3);
  // Inner is counted too: the root owns every component in the text, and nesting shows only in
  // Parent.
  ASSERT_EQ(form.ComponentCount(), 3);
  auto* inner = dynamic_cast<TFxPanel*>(form.FindComponent("Inner"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Owner(), &form);
  EXPECT_EQ(inner->Parent(), form.Panel1);
  EXPECT_EQ(form.Panel1->Parent(), &form);
  // Fatal, because the event is called through this pointer next.
  ASSERT_NE(form.Gauge1, nullptr);
  form.Gauge1->OnChange(nullptr);
  EXPECT_EQ(form.changes.size(), 1u);
  EXPECT_TRUE(form.ComponentState().Empty());
}

TEST(FormReader, AReadForAnOwnerBelongsToIt) {
  TComponent owner(nullptr);
  // With an owner given, the result is a plain pointer and the owner destroys it.
  TComponent* root = ReadComponentFromText("object Form2: TFxForm end", &owner);
  EXPECT_EQ(root->Owner(), &owner);
  EXPECT_EQ(owner.FindComponent("Form2"), root);
  EXPECT_THROW(ReadComponentFromText("object Form3: TFxForm Left = x end", &owner), EReadError);
  // Form3 failed on its Left value; only Form2 is left, so the partly read root was taken back
  // from the owner.
  EXPECT_EQ(owner.ComponentCount(), 1);
}

}  // namespace

}  // namespace orbimeter
