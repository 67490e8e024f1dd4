// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "fixtures.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

// Tests the text written for a form. Each test starts from a form named Form1 that owns one gauge,
// changes some properties and compares the output, either whole or through GaugeBody, which cuts
// out just the gauge's property lines. The tests settle which properties are left out, their
// order, how each kind of value is spelled and wrapped, and how children, events and references to
// other components are stored. The last ones cover a class that is not registered and a value that
// cannot be written.
struct FormWriter : ::testing::Test {
  std::unique_ptr<TFxForm> form = std::make_unique<TFxForm>(nullptr);
  // Owned by the form, which destroys it; never delete it here.
  TFxGauge* gauge = nullptr;
  void SetUp() override {
    form->SetName("Form1");
    gauge = form->Create<TFxGauge>();
    gauge->SetName("Gauge1");
  }
  // The lines written for the gauge, without its object line and end.
  std::string GaugeBody() {
    const std::string text = WriteComponentToText(form.get());
    // Searching for the newline from the object line on and adding 1 gives the start of the first
    // property line.
    const auto start = text.find('\n', text.find("object Gauge1")) + 1;
    // Matches the gauge's 'end' followed directly by the form's, so the gauge must be the last
    // child; a panel created after it would end up in the body.
    const auto end = text.rfind("  end\nend\n");
    return text.substr(start, end - start);
  }
};

TEST_F(FormWriter, WritesOnlyWhatDiffersFromDefaultsAndWhatIsAlwaysStored) {
  // Offset and Flag have no default: always written. Position has none
  // either, but a floating-point zero is never written.
  EXPECT_EQ(WriteComponentToText(form.get()),
            "object Form1: TFxForm\n"
            "  object Gauge1: TFxGauge\n"
            "    Offset = 0\n"
            "    Flag = False\n"
            "  end\n"
            "end\n");
  gauge->SetCount(10);            // its default
  gauge->SetRatio(0);             // zero, though the default is 1.5
  gauge->Range()->SetMin(-0.0L);  // negative zero is zero
  // This is the default font name, so setting it must not produce a line.
  gauge->Font()->SetName("MS Sans Serif");
  EXPECT_EQ(GaugeBody(), "    Offset = 0\n    Flag = False\n");
}

// The setters are called in an order unlike the expected one, so the text can only have its order
// from the declarations.
TEST_F(FormWriter, WritesEveryKindInDeclarationOrder) {
  gauge->SetTag(-7);
  gauge->SetCaption("It's\r\nhere");
  gauge->SetColor(clRed);
  gauge->SetOptions({foZones});
  gauge->SetShape(fxTriangle);
  gauge->SetActive(true);
  gauge->SetScale(0.25);
  gauge->SetRatio(2.5L);
  gauge->SetBig(-(std::int64_t{1} << 40));
  gauge->SetSmall(255);
  gauge->SetCount(3);
  gauge->Range()->SetMin(-100);
  // Has to come before SetPosition: against the default maximum of 100, the 150 would be clamped.
  gauge->Range()->SetMax(200);
  gauge->SetPosition(150);
  gauge->SetLines({"one", "", "two"});
  gauge->Font()->SetStyle({fsBold, fsItalic});
  gauge->Font()->SetCharset(0);
  // Written as two hexadecimal digits per byte without separators; 'T' is 54.
  gauge->SetData(std::vector<std::uint8_t>{0x07, 'T', 0x00, 0xAB});
  gauge->OnChange = TNotifyEvent(form.get(), &TFxForm::GaugeChange, "GaugeChange");
  auto* item = static_cast<TFxItem*>(gauge->Items()->Add());
  // This colour has no name, so it is written as eight hexadecimal digits, unlike clRed above.
  item->SetColor(static_cast<TColor>(0x00FF8080));
  item->SetPosition(10);
  item->Knob()->SetRadius(3);
  item = static_cast<TFxItem*>(gauge->Items()->Add());
  // Only Visible is changed, yet the expected text has a Color line for this item as well: its
  // colour is written even when untouched.
  item->SetVisible(false);
  EXPECT_EQ(GaugeBody(),
            "    Tag = -7\n"
            "    Items = <\n"
            "      item\n"
            "        Knob.Radius = 3\n"
            "        Color = $00FF8080\n"
            "        Position = 10.0\n"
            "      end\n"
            "      item\n"
            "        Color = clWindow\n"
            "        Visible = False\n"
            "      end>\n"
            "    Position = 150.0\n"
            "    Range.Max = 200.0\n"
            "    Range.Min = -100.0\n"
            "    Count = 3\n"
            "    Offset = 0\n"
            "    Small = 255\n"
            "    Big = -1099511627776\n"
            "    Ratio = 2.5\n"
            "    Scale = 0.25\n"
            "    Active = True\n"
            "    Flag = False\n"
            "    Shape = fxTriangle\n"
            "    Options = [foZones]\n"
            "    Color = clRed\n"
            "    Caption = 'It''s'#13#10'here'\n"
            "    Lines = (\n"
            "      'one'\n"
            "      ''\n"
            "      'two')\n"
            "    Font.Charset = ANSI_CHARSET\n"
            "    Font.Style = [fsBold, fsItalic]\n"
            "    Data = {\n"
            "      075400AB}\n"
            "    OnChange = GaugeChange\n");
}

TEST_F(FormWriter, FloatsAreShortestExactTextWithAPoint) {
  struct Case {
    long double value;
    const char* text;
  };
  // Plain notation is kept for 1e-5 and 1e17, while -2.5e-7 and 1.5e18 take an exponent. The
  // digits are those of a long double with a 64-bit mantissa. Its smallest denormal is about
  // 3.6E-4951, and the single digit 4 is enough to tell it from its neighbours, zero and twice its
  // value.
  const Case cases[] = {
      {8, "8.0"},
      {0.1L, "0.1"},
      {-2.5e-7L, "-2.5E-7"},
      {1e-5L, "0.00001"},
      {1e17L, "100000000000000000.0"},
      {1.5e18L, "1.5E18"},
      {1.0L / 3, "0.33333333333333333334"},
      {std::numeric_limits<long double>::denorm_min(), "4.0E-4951"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases) {
    gauge->SetRatio(c.value);
    const std::string body = GaugeBody();
    // The newline closes the match, so a text with further digits, such as 0.10000000000000000001
    // for 0.1, does not pass.
    EXPECT_NE(body.find(std::string("Ratio = ") + c.text + "\n"), std::string::npos) << c.text << "\n" << body;
  }
  // A double property gets the digits of a double, not of its long double.
  gauge->SetScale(0.1);
  // Widened to long double, the double nearest 0.1 is about 0.10000000000000000555 and would be
  // written with those extra digits.
  EXPECT_NE(GaugeBody().find("Scale = 0.1\n"), std::string::npos);
}

TEST_F(FormWriter, SplitsLongStringsIntoJoinedPieces) {
  // Comes to 72 characters: the first piece takes 64, and the second the other 6 letters, the
  // accented one and the z.
  gauge->SetCaption(std::string(70, 'a') + "\xC3\xA9" + "z");
  // The expected body is 139 bytes, less than the 170 asked for, so the whole of it is compared.
  EXPECT_EQ(GaugeBody().substr(0, 170), "    Offset = 0\n    Flag = False\n    Caption =\n      '" +
                                            std::string(64, 'a') + "' +\n      '" + std::string(6, 'a') +
                                            "\xC3\xA9z'\n");
}

TEST_F(FormWriter, BinaryDataIsWrappedAt32BytesPerLine) {
  // One byte more than a line holds, so the last one moves to a line of its own.
  gauge->SetData(std::vector<std::uint8_t>(33, 0x5A));
  const std::string body = GaugeBody();
  std::string expected = "    Data = {\n      ";
  for (int i = 0; i < 32; ++i) expected += "5A";
  expected += "\n      5A}\n";
  EXPECT_NE(body.find(expected), std::string::npos) << body;
  gauge->SetData({});
  // Data that was set to nothing is still written, as an empty pair of braces, whereas an
  // untouched gauge has no Data line at all.
  EXPECT_NE(GaugeBody().find("    Data = {}\n"), std::string::npos);
}

TEST_F(FormWriter, ChildrenNestByTheClassHookAndEventsWithoutANameAreSkipped) {
  auto* panel = form->Create<TFxPanel>();
  panel->SetName("Panel1");
  panel->SetParent(form.get());
  auto* inner = form->Create<TFxPanel>();
  inner->SetName("Inner");
  // The form owns all the panels; it is the parent that puts Inner inside Panel1 in the text.
  inner->SetParent(panel);
  inner->SetLeft(4);
  form->Create<TFxPanel>()->SetParent(panel);  // unnamed
  // An event made from a lambda carries no method name that a reader could look up, so no OnChange
  // line is expected.
  gauge->OnChange = TNotifyEvent([](TObject*) {});
  EXPECT_EQ(WriteComponentToText(form.get()),
            "object Form1: TFxForm\n"
            "  object Gauge1: TFxGauge\n"
            "    Offset = 0\n"
            "    Flag = False\n"
            "  end\n"
            "  object Panel1: TFxPanel\n"
            "    object Inner: TFxPanel\n"
            "      Left = 4\n"
            "    end\n"
            "    object TFxPanel\n"
            "    end\n"
            "  end\n"
            "end\n");
}

// A reference is written by the name the reader finds it by; one to a
// component that this form's text does not hold is left out.
TEST_F(FormWriter, ReferencesAreWrittenByNameWhenTheFormHoldsThem) {
  // Captures by reference and writes anew on each call, so it shows the partner set last.
  const auto written = [&] { return WriteComponentToText(form.get()); };
  auto* panel = form->Create<TFxPanel>();
  panel->SetName("Panel1");
  gauge->SetPartner(panel);
  EXPECT_NE(written().find("    Flag = False\n    Partner = Panel1\n  end\n"), std::string::npos) << written();
  gauge->SetPartner(form.get());
  EXPECT_NE(written().find("    Partner = Form1\n"), std::string::npos) << written();

  // Stands for a component with a name but outside the text, as another form owns it.
  TFxForm other(nullptr);
  auto* elsewhere = other.Create<TFxPanel>();
  elsewhere->SetName("Panel2");
  auto* unnamed = form->Create<TFxPanel>();
  // Each panel fails one condition: elsewhere has a name but is not in this form, and unnamed is
  // in this form but has no name to write.
  for (TFxPanel* p : {elsewhere, unnamed}) {
    gauge->SetPartner(p);
    EXPECT_EQ(written().find("Partner"), std::string::npos) << written();
  }
  // The last partner belongs to the same form as the gauge; the reference is dropped before the
  // form destroys both.
  gauge->SetPartner(nullptr);
}

// A class of its own that is not registered: stored as its nearest
// registered ancestor.
class TPlainPanel : public TFxPanel {
 public:
  using TFxPanel::TFxPanel;
};

TEST_F(FormWriter, WritesAnUnregisteredClassUnderItsRegisteredAncestor) {
  form->Create<TPlainPanel>()->SetName("Plain");
  // The newline right after TFxPanel makes sure that the class name is matched in full.
  EXPECT_NE(WriteComponentToText(form.get()).find("  object Plain: TFxPanel\n"), std::string::npos);
}

TEST_F(FormWriter, RefusesValuesThatHaveNoNameAndClearsItsState) {
  // No member of the enumeration has the value 9, so there is no name to write.
  gauge->SetShape(static_cast<TFxShape>(9));
  EXPECT_THROW(WriteComponentToText(form.get()), EInvalidOperation);
  // The exception leaves the writer halfway through; a flag left set would make the gauge look as
  // if it were still being written.
  EXPECT_FALSE(gauge->ComponentState().Contains(csWriting));
  gauge->SetShape(fxCircle);
  // The four low bits stand for the four members, so the full set is written by name. That this
  // write succeeds also shows that the failed one did no lasting harm.
  gauge->SetOptions(TFxOptions::FromBits(0x0F));
  EXPECT_NE(GaugeBody().find("Options = [foLabels, foTicks, foZones, foShadow]\n"), std::string::npos);
}

}  // namespace

}  // namespace orbimeter
