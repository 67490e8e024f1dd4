// SPDX-License-Identifier: MIT
// A form with one of each standard control written to text, read back and
// written again; and the small rules the controls are built on (captions'
// access keys, wrapped label text, where a radio group puts its buttons).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/stdctrls.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"
#include "toolkit/graphics/bitmap.h"

namespace orbimeter {

namespace {

// Form class for these tests, with handlers and fields that form text can refer to by name.
// Changed and Clicked record each Sender in order, so a test can tell which control raised an
// event and how often. Nothing here assigns the three control pointers directly; the tests expect
// them to be set once a form has been read.
class TStdForm : public TForm {
 public:
  using TForm::TForm;
  void Changed(TObject* Sender) { changes.push_back(Sender); }
  void Clicked(TObject* Sender) { clicks.push_back(Sender); }
  // Does nothing when called; it gives the OnExit events a registered method whose name can be
  // written and read back.
  void Left(TObject*) {}
  TTrackBar* trbPosition = nullptr;
  TSpinEdit* spnDecimals = nullptr;
  TComboBox* cbxColor = nullptr;
  std::vector<TObject*> changes, clicks;
};

// The strings are the names that form text uses, so they must match the names passed to
// TNotifyEvent below and those in hand-written text such as "OnClick = Clicked".
const TRegistration stdForm([] {
  RegisterClass<TStdForm, TForm>("TStdForm")
      .Method("Changed", &TStdForm::Changed)
      .Method("Clicked", &TStdForm::Clicked)
      .Method("Left", &TStdForm::Left)
      .Field("trbPosition", &TStdForm::trbPosition)
      .Field("spnDecimals", &TStdForm::spnDecimals)
      .Field("cbxColor", &TStdForm::cbxColor);
});

// Creates a T through the form and names it, so that Find can look it up later. The parent is set
// only for types derived from TControl; for others, such as TXPManifest, the call is not compiled
// at all. Callers keep a plain pointer and never delete it.
template <class T>
T* Make(TStdForm& form, const std::string& name) {
  T* c = form.Create<T>();
  c->SetName(name);
  if constexpr (std::is_base_of_v<TControl, T>) c->SetParent(&form);
  return c;
}

// Reads a form and hands it over under its own type. The root lets go of the object just before
// the new unique_ptr takes it, so that it has one owner and is not destroyed on return.
std::unique_ptr<TStdForm> Read(const std::string& text) {
  std::unique_ptr<TComponent> root = ReadComponentFromText(text);
  auto* form = dynamic_cast<TStdForm*>(root.get());
  EXPECT_NE(form, nullptr);
  root.release();
  return std::unique_ptr<TStdForm>(form);
}

template <class T>
T* Find(TStdForm& form, const std::string& name) {
  auto* c = dynamic_cast<T*>(form.FindComponent(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Writes the form, reads it into a copy and writes the copy: equal texts compare every written
// property at once. The single checks after that are still needed, since a property missing from
// both texts would not make them differ.
TEST(StdPublishedTest, FormWithOneOfEachControlRoundTrips) {
  Application->Initialize();
  TStdForm form(nullptr);
  form.SetName("StdForm");
  const TNotifyEvent changed(&form, &TStdForm::Changed, "Changed");
  const TNotifyEvent clicked(&form, &TStdForm::Clicked, "Clicked");

  auto* label = Make<TLabel>(form, "Label1");
  label->SetBounds(30, 138, 271, 13);
  // Switched off before the caption is set, because a label that sizes itself would fit the new
  // text instead of keeping the width of 271 checked below.
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetCaption("The zones are auto-sorted by TOrbimeter");
  label->Font()->SetColor(clBlue);
  auto* edit = Make<TEdit>(form, "edtCaption");
  label->SetFocusControl(edit);
  edit->SetText("Caption");
  edit->OnChange = changed;
  edit->OnExit = TNotifyEvent(&form, &TStdForm::Left, "Left");
  auto* memo = Make<TMemo>(form, "Memo1");
  memo->Lines()->Add("first");
  memo->Lines()->Add("it's second");
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  auto* button = Make<TButton>(form, "btnClose");
  button->SetCaption("E&xit");
  button->SetDefault(true);
  button->SetModalResult(mrOk);
  button->Font()->SetStyle({fsBold});
  button->OnClick = clicked;
  auto* check = Make<TCheckBox>(form, "chkZonesAsPercentage");
  check->SetCaption("Zones as percentage");
  check->SetChecked(true);
  check->OnClick = clicked;
  auto* group = Make<TRadioGroup>(form, "grpDirection");
  group->SetCaption("Scale direction");
  group->Items()->Add("Clockwise");
  group->Items()->Add("Counterclockwise");
  group->SetItemIndex(1);
  group->SetColumns(2);
  group->OnClick = clicked;
  auto* combo = Make<TComboBox>(form, "cbxColor");
  combo->SetStyle(csDropDownList);
  combo->Items()->Add("False");
  combo->Items()->Add("True");
  combo->SetItemIndex(1);
  combo->OnExit = TNotifyEvent(&form, &TStdForm::Left, "Left");
  auto* bar = Make<TTrackBar>(form, "trbPosition");
  bar->SetOrientation(trVertical);
  // Min has to go first here: a Max below the current Min is ignored, so -5 would be dropped while
  // Min is still 0. Position follows once the range -100 to -5 holds it.
  bar->SetMin(-100);
  bar->SetMax(-5);  // below the default range: read back before Min
  bar->SetPosition(-50);
  bar->SetFrequency(10);
  bar->SetPageSize(1);
  bar->SetTickMarks(tmBoth);
  bar->OnChange = changed;
  auto* spin = Make<TSpinEdit>(form, "spnDecimals");
  spin->SetMaxValue(6);
  spin->SetValue(1);
  spin->OnChange = changed;
  auto* bevel = Make<TBevel>(form, "Bevel1");
  bevel->SetStyle(bsRaised);
  bevel->SetShape(bsFrame);
  auto* image = Make<TImage>(form, "Image1");
  TBitmap bitmap;
  bitmap.SetWidth(16);
  bitmap.SetHeight(16);
  image->Picture()->SetGraphic(&bitmap);
  image->SetTransparent(true);
  Make<TXPManifest>(form, "XPManifest1");
  // The spin edit is made after the other input controls, so 0 is not the place that creation
  // order would give it; the copy must take it from the text.
  spin->SetTabOrder(0);
  form.SetActiveControl(bar);

  const std::string text = WriteComponentToText(&form);
  auto copy = Read(text);
  EXPECT_EQ(WriteComponentToText(copy.get()), text);

  // Nothing fires while the form is read.
  EXPECT_TRUE(copy->changes.empty());
  EXPECT_TRUE(copy->clicks.empty());
  EXPECT_EQ(Find<TLabel>(*copy, "Label1")->Width(), 271);
  EXPECT_EQ(Find<TLabel>(*copy, "Label1")->Font()->Color(), clBlue);
  // References by name, the label's to a control read after it.
  EXPECT_EQ(Find<TLabel>(*copy, "Label1")->FocusControl(), Find<TEdit>(*copy, "edtCaption"));
  EXPECT_EQ(copy->ActiveControl(), copy->trbPosition);
  EXPECT_EQ(Find<TEdit>(*copy, "edtCaption")->Text(), "Caption");
  // The apostrophe matters: strings in form text stand between single quotes, so one inside a
  // string must survive writing and reading.
  EXPECT_EQ(Find<TMemo>(*copy, "Memo1")->Lines()->Strings(1), "it's second");
  EXPECT_EQ(Find<TButton>(*copy, "btnClose")->Caption(), "E&xit");
  EXPECT_TRUE(Find<TCheckBox>(*copy, "chkZonesAsPercentage")->Checked());
  EXPECT_EQ(Find<TRadioGroup>(*copy, "grpDirection")->ItemIndex(), 1);
  ASSERT_NE(copy->cbxColor, nullptr);
  EXPECT_EQ(copy->cbxColor->Text(), "True");
  ASSERT_NE(copy->trbPosition, nullptr);
  EXPECT_EQ(copy->trbPosition->Min(), -100);
  EXPECT_EQ(copy->trbPosition->Max(), -5);
  EXPECT_EQ(copy->trbPosition->Position(), -50);
  ASSERT_NE(copy->spnDecimals, nullptr);
  EXPECT_EQ(copy->spnDecimals->TabOrder(), 0);
  EXPECT_EQ(copy->spnDecimals->Value(), 1);
  // Transparent was set on the image but is checked on the picture's graphic, so the flag must
  // reach the graphic that was read.
  EXPECT_TRUE(Find<TImage>(*copy, "Image1")->Picture()->Graphic()->Transparent());
  EXPECT_NE(Find<TXPManifest>(*copy, "XPManifest1"), nullptr);
  // Events come back bound by name to the copy's own methods.
  copy->spnDecimals->SetValue(2);
  // Going from 1 to 2 is a real change and the list was empty before, so exactly one entry is
  // expected, and it must be the copy's spin edit.
  EXPECT_EQ(copy->changes, std::vector<TObject*>{copy->spnDecimals});
}

// Hand-written files put properties in any order, events first included.
TEST(StdPublishedTest, ReadingClicksNothingAndTakesTheIndexBeforeTheItems) {
  const auto form = Read(
      "object F: TStdForm\n"
      "  object grp: TRadioGroup\n"
      "    OnClick = Clicked\n"
      "    ItemIndex = 1\n"
      "    Items = ('a' 'b')\n"
      "  end\n"
      "  object chk: TCheckBox\n"
      "    OnClick = Clicked\n"
      "    Checked = True\n"
      "  end\n"
      "end\n");
  // When the index 1 is read there are no items yet, so it must be kept until 'a' and 'b' arrive.
  EXPECT_EQ(Find<TRadioGroup>(*form, "grp")->ItemIndex(), 1);
  EXPECT_TRUE(Find<TCheckBox>(*form, "chk")->Checked());
  EXPECT_TRUE(form->clicks.empty());
  // Changing the index from 1 to 0 raises one click. This shows that the handler was bound, so the
  // empty list above does not come from a lost event.
  Find<TRadioGroup>(*form, "grp")->SetItemIndex(0);
  EXPECT_EQ(form->clicks.size(), 1u);
}

TEST(StdPublishedTest, ANewControlWritesOnlyItsBoundsNameAndPlace) {
  Application->Initialize();
  TStdForm form(nullptr);
  form.SetName("StdForm");
  Make<TSpinEdit>(form, "spnMargin");
  Make<TLabel>(form, "lblMargin");
  const std::string text = WriteComponentToText(&form);
  // The block is searched for as one piece, so an extra property between these lines fails the
  // test. Value is written even at 0.
  EXPECT_NE(text.find("  object spnMargin: TSpinEdit\n"
                      "    Left = 0\n"
                      "    Top = 0\n"
                      "    Width = 121\n"
                      "    Height = 22\n"
                      "    TabOrder = 0\n"
                      "    Value = 0\n"
                      "  end\n"),
            std::string::npos)
      << text;
  // Make sets only the name, so the label must have taken its caption from it.
  EXPECT_NE(text.find("    Caption = 'lblMargin'\n  end\n"), std::string::npos) << text;
}

TEST(AccelCharTest, CaptionsShowWithoutTheirMarks) {
  struct Case {
    const char* caption;
    const char* shown;
    char key;
  };
  // A single mark gives the next letter, in upper case, as the key, and 0 means no key. In
  // "a&&b&c" the doubled mark is used up as a plain "&", and only the later one marks C. A mark at
  // the very end stays visible.
  for (const Case& c : {Case{"E&xit", "Exit", 'X'}, Case{"&Add", "Add", 'A'}, Case{"R&&D", "R&D", 0},
                        Case{"a&&b&c", "a&bc", 'C'}, Case{"trailing&", "trailing&", 0}, Case{"", "", 0}}) {
    EXPECT_EQ(StripAccelChars(c.caption), c.shown) << c.caption;
    EXPECT_EQ(AccelCharOf(c.caption), c.key) << c.caption;
  }
}

TEST(WrapTextTest, BreaksAtSpacesToFitTheWidth) {
  auto width = [](const std::string& s) { return static_cast<std::int32_t>(s.size()) * 6; };  // 6 px a letter
  // "The zones are" is 13 letters, 78 px; with " auto-sorted" it would be 25 letters, 150 px, over
  // the limit of 100.
  EXPECT_EQ(WrapText("The zones are auto-sorted by TOrbimeter", 100, width),
            (std::vector<std::string>{"The zones are", "auto-sorted by", "TOrbimeter"}));
  // A word wider than the limit, here 21 letters or 126 px against 30, is kept whole on its own
  // line.
  EXPECT_EQ(WrapText("averyveryverylongword end", 30, width),
            (std::vector<std::string>{"averyveryverylongword", "end"}));
  EXPECT_EQ(WrapText("one\r\ntwo", 1000, width), (std::vector<std::string>{"one", "two"}));
  // Empty text still gives one line, an empty one, not an empty list.
  EXPECT_EQ(WrapText("", 10, width), (std::vector<std::string>{""}));
}

TEST(RadioButtonRectsTest, ButtonsShareTheRoomBelowTheCaption) {
  // "Needle shape": 141 x 53, two items, one column, below 13-pixel text.
  const auto two = RadioButtonRects(141, 53, 2, 1, 14);
  ASSERT_EQ(two.size(), 2u);
  // The rows fill 14 to 48, 34 pixels, so each gets 17.
  EXPECT_EQ(two[0], (TRect{8, 14, 139, 31}));
  EXPECT_EQ(two[1], (TRect{8, 31, 139, 48}));
  // Lower down, the same room less what is lost above, the odd row shared.
  const auto lower = RadioButtonRects(141, 53, 2, 1, 19);
  // Ending at 48 again would leave 29 pixels for two rows; the end moves to 49 so that both get
  // 15.
  EXPECT_EQ(lower[0], (TRect{8, 19, 139, 34}));
  EXPECT_EQ(lower[1], (TRect{8, 34, 139, 49}));
  // Five items in two columns: three in the first, two in the second.
  const auto five = RadioButtonRects(210, 109, 5, 2, 14);
  ASSERT_EQ(five.size(), 5u);
  // Items run down a column before the next one starts, so index 3 heads the second column. The
  // columns are 100 wide: 210 less 10, halved.
  EXPECT_EQ(five[3].Left, 8 + 100);
  EXPECT_EQ(five[3].Top, five[0].Top);
  EXPECT_TRUE(RadioButtonRects(100, 100, 0, 1, 14).empty());
  EXPECT_EQ(RadioButtonRects(10, 10, 3, 1, 14).size(), 3u);  // too small: empty rectangles, no failure
}

}  // namespace

}  // namespace orbimeter
