// SPDX-License-Identifier: MIT
// The standard input controls driven as a person drives them, with Qt's key
// and mouse clicks on their widgets, and set from code: which events each
// raises, and what it shows.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <functional>

#include "box_answerer.h"
#include "std_fixture.h"

namespace orbimeter {

namespace {

using StdInputTest = StdControlsTest;

TEST_F(StdInputTest, EditRaisesOnChangeForEveryChangeTypedOrSetFromCode) {
  auto* edit = Add<TEdit>(8, 8);
  std::vector<std::string> seen;
  edit->OnChange = TNotifyEvent([&](TObject*) { seen.push_back(edit->Text()); });
  ShowForm();
  QTest::keyClicks(Native<QLineEdit>(edit), "ab");
  edit->SetText("xyz");
  edit->SetText("xyz");  // no change, no event
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "xyz"}));
  EXPECT_EQ(Native<QLineEdit>(edit)->text(), "xyz");

  edit->SetReadOnly(true);
  QTest::keyClicks(Native<QLineEdit>(edit), "q");
  EXPECT_EQ(edit->Text(), "xyz");
}

struct SpinTyping {
  const char* name;
  const char* typed;                 // replaces the whole text
  std::vector<std::int32_t> values;  // Value at each OnChange
};

class SpinTypingTest : public StdControlsTest, public ::testing::WithParamInterface<SpinTyping> {};

TEST_P(SpinTypingTest, EveryTypedTextRaisesOnChangeAndReadsAsANumberOrMinValue) {
  auto* spin = Add<TSpinEdit>(8, 8);
  spin->SetValue(100);
  std::vector<std::int32_t> values;
  spin->OnChange = TNotifyEvent([&](TObject*) { values.push_back(spin->Value()); });
  ShowForm();
  QLineEdit* edit = Native<QLineEdit>(spin);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, GetParam().typed);
  EXPECT_EQ(values, GetParam().values);
  EXPECT_EQ(spin->Text(), GetParam().typed);  // the text stays as typed
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinTypingTest,
                         ::testing::Values(SpinTyping{"Minus50", "-50", {0, -5, -50}},
                                           SpinTyping{"Plus150", "150", {1, 15, 150}},
                                           SpinTyping{"Letters", "1x", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinTypingTest, ArrowKeysStepWithinTheLimitsAndValueIsClampedOnlyWithLimits) {
  auto* spin = Add<TSpinEdit>(8, 8);
  spin->SetValue(-100);
  EXPECT_EQ(spin->Text(), "-100");  // no limits while both are 0
  spin->SetMinValue(0);
  spin->SetMaxValue(6);
  spin->SetValue(9);
  EXPECT_EQ(spin->Text(), "6");
  int changes = 0;
  spin->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  ShowForm();
  QLineEdit* edit = Native<QLineEdit>(spin);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);  // already at the maximum
  EXPECT_EQ(changes, 0);
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(spin->Value(), 4);
  EXPECT_EQ(changes, 2);
  spin->SetIncrement(5);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(spin->Value(), 0);
  spin->SetText("abc");  // not a number: reads as MinValue
  spin->SetMinValue(2);
  EXPECT_EQ(spin->Value(), 2);
}

// The track bar's rules: Min 0, Max 100 and Position 50 at the start of
// each case; one action, then the range, the position and OnChange calls.
struct TrackRule {
  const char* name;
  std::function<void(TTrackBar&)> act;
  std::int32_t min, max, position;
  int changes;
};

class TrackBarRuleTest : public StdControlsTest, public ::testing::WithParamInterface<TrackRule> {};

TEST_P(TrackBarRuleTest, RangeAndPositionFollowTheRules) {
  auto* bar = Add<TTrackBar>(8, 8);
  bar->SetMax(100);
  bar->SetPosition(50);
  int changes = 0;
  bar->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  GetParam().act(*bar);
  EXPECT_EQ(bar->Min(), GetParam().min);
  EXPECT_EQ(bar->Max(), GetParam().max);
  EXPECT_EQ(bar->Position(), GetParam().position);
  EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TrackBarRuleTest,
    ::testing::Values(TrackRule{"PositionInRange", [](TTrackBar& b) { b.SetPosition(70); }, 0, 100, 70, 1},
                      TrackRule{"SamePosition", [](TTrackBar& b) { b.SetPosition(50); }, 0, 100, 50, 0},
                      TrackRule{"PositionAboveMax", [](TTrackBar& b) { b.SetPosition(500); }, 0, 100, 100, 1},
                      TrackRule{"PositionBelowMin", [](TTrackBar& b) { b.SetPosition(-5); }, 0, 100, 0, 1},
                      TrackRule{"MinAboveMaxIgnored", [](TTrackBar& b) { b.SetMin(150); }, 0, 100, 50, 0},
                      TrackRule{"MaxBelowMinIgnored", [](TTrackBar& b) { b.SetMax(-1); }, 0, 100, 50, 0},
                      TrackRule{"MinEqualToMax", [](TTrackBar& b) { b.SetMin(100); }, 100, 100, 100, 1},
                      TrackRule{"MinPullsPosition", [](TTrackBar& b) { b.SetMin(60); }, 60, 100, 60, 1},
                      TrackRule{"MaxPullsPosition", [](TTrackBar& b) { b.SetMax(20); }, 0, 20, 20, 1},
                      TrackRule{"MinBelowPositionKeepsIt", [](TTrackBar& b) { b.SetMin(-100); }, -100, 100, 50, 0},
                      // Typing 150 into the scale minimum: 1 and 15 are taken, 150 is not.
                      TrackRule{"TypedMinimums",
                                [](TTrackBar& b) {
                                  for (int v : {0, 1, 15, 150}) b.SetMin(v);
                                },
                                15, 100, 50, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StdInputTest, TrackBarFollowsTheUserAndAVerticalOneHasItsMinimumAtTheTop) {
  auto* bar = Add<TTrackBar>(8, 8);
  bar->SetOrientation(trVertical);
  bar->SetBounds(8, 8, 41, 221);
  bar->SetMin(-100);
  bar->SetMax(100);
  bar->SetLineSize(1);
  std::vector<std::int32_t> seen;
  bar->OnChange = TNotifyEvent([&](TObject*) { seen.push_back(bar->Position()); });
  ShowForm();
  auto* slider = Native<QSlider>(bar);
  ASSERT_NE(slider, nullptr);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Down);  // down the bar: toward the maximum
  QTest::keyClick(slider, Qt::Key_End);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 100}));
  bar->SetPageSize(10);
  QTest::keyClick(slider, Qt::Key_PageUp);  // up the bar: toward the minimum
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 100, 90}));
  EXPECT_EQ(slider->value(), 90);
}

TEST_F(StdInputTest, CheckBoxRaisesOnClickOnceForEachChangeFromCodeOrUser) {
  auto* box = Add<TCheckBox>(8, 8);
  box->SetCaption("Show needle");
  int clicks = 0;
  box->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  box->SetChecked(true);
  box->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  ShowForm();
  auto* qbox = Native<QCheckBox>(box);
  EXPECT_TRUE(qbox->isChecked());
  QTest::mouseClick(qbox, Qt::LeftButton, {}, QPoint(6, qbox->height() / 2));
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 2);

  box->SetChecked(true);
  box->SetEnabled(false);  // greyed, and keeps its mark
  EXPECT_TRUE(qbox->isChecked());
  EXPECT_FALSE(qbox->isEnabled());
  QTest::mouseClick(qbox, Qt::LeftButton, {}, QPoint(6, qbox->height() / 2));
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 3);
}

// Stored layouts give a check box just the width of its mark, a small gap and
// its caption; the label must not be clipped there.
TEST_F(StdInputTest, AShortCaptionFitsItsClassicWidth) {
  auto* box = Add<TCheckBox>(8, 8);
  box->SetBounds(8, 8, 41, 17);
  box->SetCaption("Auto");
  ShowForm();
  QCheckBox* qbox = Native<QCheckBox>(box);
  QStyleOptionButton option;
  option.initFrom(qbox);
  option.text = qbox->text();
  const QRect label = qbox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, qbox);
  EXPECT_LE(label.left() + qbox->fontMetrics().horizontalAdvance("Auto"), 41);
}

// A pixel with ink on it: darker than the style's greys.
bool Inked(QRgb p) { return qGray(p) < 128; }

// The caption of a check box in its stored width shows as it does with room
// to spare: none of it is cut off at the right.
TEST_F(StdInputTest, ACaptionFillingItsStoredWidthIsNotClipped) {
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetHeight(-11);
  auto* stored = Add<TCheckBox>(8, 8);
  stored->SetBounds(8, 8, 120, 17);
  auto* roomy = Add<TCheckBox>(8, 40);
  roomy->SetBounds(8, 40, 200, 17);
  for (TCheckBox* box : {stored, roomy}) {
    box->SetCaption("Zones as percentage");
    box->SetChecked(true);
  }
  ShowForm();
  const QImage narrow = GrabWindow(stored), wide = GrabWindow(roomy);
  int lastInked = -1;
  for (int x = 0; x < wide.width(); ++x)
    for (int y = 0; y < wide.height(); ++y)
      if (Inked(wide.pixel(x, y))) lastInked = x;
  ASSERT_GT(lastInked, 60);
  EXPECT_LT(lastInked, 120) << "the caption needs more than its stored width";
  int differing = 0;
  for (int x = 0; x < narrow.width(); ++x)
    for (int y = 0; y < narrow.height(); ++y)
      if (Inked(narrow.pixel(x, y)) != Inked(wide.pixel(x, y))) ++differing;
  EXPECT_EQ(differing, 0);
}

// The frame's top and bottom lines run unbroken across a radio group: no
// button's circle cuts through them, with two items in 53 pixels or five
// in 109 (the demonstration's groups).
TEST_F(StdInputTest, RadioButtonsStayInsideTheGroupsFrame) {
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetHeight(-11);
  struct Case {
    const char* Caption;
    std::int32_t Height;
    std::vector<const char*> Items;
  };
  const Case cases[] = {{"Needle shape", 53, {"Arrow", "Straight"}},
                        {"Scale orientation", 109, {"Center", "Left", "LeftBottom", "Right", "RightBottom"}}};
  std::vector<std::pair<const Case*, TRadioGroup*>> groups;
  std::int32_t top = 8;
  for (const Case& c : cases) {
    auto* group = Add<TRadioGroup>(8, top);
    group->SetBounds(8, top, 141, c.Height);
    group->SetCaption(c.Caption);
    for (const char* item : c.Items) group->Items()->Add(item);
    group->SetItemIndex(0);
    groups.emplace_back(&c, group);
    top += c.Height + 8;
  }
  ShowForm();
  for (const auto& [c, group] : groups) {
    SCOPED_TRACE(c->Caption);
    const QImage shot = GrabWindow(group);
    // The lines, found at the right where no button reaches: the first and
    // the last row that differ from the face between them.
    const int probe = shot.width() - 12;
    const QRgb face = shot.pixel(probe, shot.height() / 2);
    int topLine = -1, bottomLine = -1;
    for (int y = 0; y < shot.height(); ++y)
      if (shot.pixel(probe, y) != face && shot.pixel(probe, y) != shot.pixel(probe, 0)) {
        if (topLine < 0) topLine = y;
        bottomLine = y;
      }
    ASSERT_GT(topLine, 0);
    ASSERT_GT(bottomLine, topLine + 20);
    for (int line : {topLine, bottomLine})
      for (int x = 6; x < shot.width() - 6; ++x)
        ASSERT_EQ(shot.pixel(x, line), shot.pixel(probe, line)) << "line " << line << " broken at x " << x;
  }
}

TEST_F(StdInputTest, RadioGroupRaisesOnClickWhenTheChosenItemChanges) {
  auto* group = Add<TRadioGroup>(8, 8);
  group->SetBounds(8, 8, 141, 109);
  group->SetCaption("Scale orientation");
  for (const char* item : {"Center", "Left", "LeftBottom", "Right", "RightBottom"}) group->Items()->Add(item);
  group->SetItemIndex(0);
  std::vector<int> seen;
  group->OnClick = TNotifyEvent([&](TObject*) { seen.push_back(group->ItemIndex()); });
  ShowForm();
  auto buttons = WidgetOf(group)->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 5);
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(6, buttons[2]->height() / 2));
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(6, buttons[2]->height() / 2));  // chosen already
  group->SetItemIndex(4);
  group->SetItemIndex(4);
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));
  EXPECT_TRUE(buttons[4]->isChecked());
  // Buttons stand one below the other inside the group's bounds.
  EXPECT_LT(buttons[0]->geometry().bottom(), buttons[1]->geometry().top() + 1);
  EXPECT_LE(buttons[4]->geometry().bottom(), 109);

  group->SetItemIndex(-1);
  for (QRadioButton* b : WidgetOf(group)->findChildren<QRadioButton*>()) EXPECT_FALSE(b->isChecked());
  group->Items()->Delete(4);  // the buttons are made again
  EXPECT_EQ(WidgetOf(group)->findChildren<QRadioButton*>().size(), 4);
  EXPECT_EQ(Native<QGroupBox>(group)->title(), "Scale orientation");
}

class ComboBoxTest : public StdControlsTest {
 protected:
  void SetUp() override {
    StdControlsTest::SetUp();
    combo = Add<TComboBox>(8, 8);
    combo->SetStyle(csDropDownList);
    for (const char* item : {"False", "True"}) combo->Items()->Add(item);
    combo->SetItemIndex(0);
    combo->OnClick = TNotifyEvent([this](TObject*) { clicks.push_back(combo->ItemIndex()); });
    combo->OnChange = TNotifyEvent([this](TObject*) { ++changes; });
  }
  TComboBox* combo = nullptr;
  std::vector<int> clicks;
  int changes = 0;
};

TEST_F(ComboBoxTest, ChosenByKeys) {
  ShowForm();
  QComboBox* q = Native<QComboBox>(combo);
  q->setFocus();
  QTest::keyClick(q, Qt::Key_Down);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "True");
  EXPECT_EQ(clicks, std::vector<int>{1});
  EXPECT_EQ(changes, 1);
  combo->SetItemIndex(0);  // from code: no event
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(q->currentText(), "False");
}

TEST_F(ComboBoxTest, ChosenByMouse) {
  ShowForm();
  QComboBox* q = Native<QComboBox>(combo);
  QTest::mouseClick(q, Qt::LeftButton);
  QAbstractItemView* view = q->view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
  const QRect item = view->visualRect(view->model()->index(1, 0));
  QTest::mouseMove(view->viewport(), item.center());
  // The list ignores a release that comes right after it opened (the end
  // of the click that opened it); a person's click on an entry comes later.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clicks.empty(); }));
  EXPECT_EQ(clicks, std::vector<int>{1});
  EXPECT_EQ(combo->Text(), "True");
}

TEST_F(ComboBoxTest, TypingInADropDownChangesTheTextOnlyAndADoubleClickIsReported) {
  combo->SetStyle(csDropDown);
  combo->SetText("clRed");
  EXPECT_EQ(changes, 0);
  int exits = 0;
  combo->OnExit = TNotifyEvent([&](TObject*) { ++exits; });
  auto* other = Add<TEdit>(8, 40);
  ShowForm();
  QLineEdit* edit = Native<QLineEdit>(combo);
  ASSERT_NE(edit, nullptr);
  combo->SetFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "255");
  EXPECT_EQ(combo->Text(), "255");
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(combo->ItemIndex(), -1);
  other->SetFocus();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(combo->Items()->Count(), 2);  // typing never adds an item
  int doubles = 0;
  combo->OnDblClick = TNotifyEvent([&](TObject*) { ++doubles; });
  QTest::mouseDClick(edit, Qt::LeftButton);
  EXPECT_EQ(doubles, 1);
}

// Down after typing goes on from the entry typed, whatever was chosen
// before; from a text that is no entry, to the first.
TEST_F(ComboBoxTest, DownGoesOnFromTheTypedEntry) {
  combo->SetStyle(csDropDown);
  combo->Items()->Clear();
  for (const char* item : {"clBlack", "clMaroon", "clGreen", "clOlive", "clNavy"}) combo->Items()->Add(item);
  ShowForm();
  QLineEdit* edit = Native<QLineEdit>(combo);
  ASSERT_NE(edit, nullptr);
  struct Case {
    const char* Typed;
    const char* Next;
  };
  for (const Case& c : {Case{"clOlive", "clNavy"}, Case{"clgreen", "clOlive"}, Case{"clBlack", "clMaroon"},
                        Case{"nothing", "clBlack"}}) {
    SCOPED_TRACE(c.Typed);
    combo->SetItemIndex(1);  // the list's choice before
    combo->SetFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, c.Typed);
    clicks.clear();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(combo->Text(), c.Next);
    EXPECT_EQ(clicks, std::vector<int>{combo->Items()->IndexOf(c.Next)});
  }
  // Text from code chooses the entry as well.
  combo->SetText("clGreen");
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(combo->Text(), "clMaroon");
}

TEST_F(StdInputTest, MemoShowsItsLinesAndFollowsTheEnd) {
  auto* memo = Add<TMemo>(4, 4);
  memo->SetBounds(4, 4, 200, 60);
  memo->SetScrollBars(ssVertical);
  memo->SetReadOnly(true);
  ShowForm();
  auto* view = Native<QPlainTextEdit>(memo);
  for (int i = 0; i < 40; ++i) memo->Lines()->Add("Needle 0 has entered Zone " + std::to_string(i));
  EXPECT_EQ(view->blockCount(), 40);
  EXPECT_EQ(view->document()->lastBlock().text(), "Needle 0 has entered Zone 39");
  QScrollBar* bar = view->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  memo->Lines()->Clear();
  EXPECT_EQ(view->toPlainText(), "");

  memo->SetReadOnly(false);
  int changes = 0;
  memo->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  QTest::keyClicks(view, "ab");
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClicks(view, "c");
  EXPECT_EQ(memo->Lines()->Lines(), (std::vector<std::string>{"ab", "c"}));
  EXPECT_EQ(changes, 4);
}

TEST_F(StdInputTest, ControlsTakeTheFormsFontAndAButtonShowsItsOwn) {
  form->Font()->SetName("Arial");
  auto* edit = Add<TEdit>(8, 8);
  auto* button = Add<TButton>(8, 40);
  button->SetCaption("F");
  ShowForm();
  EXPECT_EQ(Native<QLineEdit>(edit)->font().pixelSize(), 11);  // Height -11
  TFont font;
  font.SetName("Liberation Serif");
  font.SetHeight(-16);
  font.SetStyle({fsBold});
  button->SetFont(&font);
  const QFont shown = Native<QPushButton>(button)->font();
  EXPECT_EQ(shown.pixelSize(), 16);
  EXPECT_TRUE(shown.bold());
  EXPECT_FALSE(button->ParentFont());
  EXPECT_TRUE(edit->ParentFont());
}

TEST_F(StdInputTest, WidgetsFillTheirBoundsAndComeBackWithTheWindow) {
  auto* edit = Add<TEdit>(466, 456);
  edit->SetBounds(20, 30, 141, 21);
  edit->SetText("Caption");
  ShowForm();
  QLineEdit* first = Native<QLineEdit>(edit);
  EXPECT_EQ(first->size(), QSize(141, 21));
  EXPECT_EQ(first->mapTo(WidgetOf(form.get()), QPoint(0, 0)), QPoint(20, 30));
  edit->SetWidth(100);
  EXPECT_EQ(first->width(), 100);
  // A copy of the form shows the field as Qt draws it: white, with the text.
  QImage copy(200, 60, QImage::Format_RGB32);
  copy.fill(Qt::black);
  TDeviceContext dc(&copy);
  form->PaintTo(&dc, 0, 0);
  EXPECT_EQ(copy.pixelColor(115, 33), QColor(Qt::white));
  int dark = 0;
  for (int x = 22; x < 118; ++x) dark += qGray(copy.pixel(x, 40)) < 128;
  EXPECT_GT(dark, 0);
  edit->RecreateWnd();
  QLineEdit* second = Native<QLineEdit>(edit);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), "Caption");
  EXPECT_EQ(second->size(), QSize(100, 21));
}

}  // namespace

namespace {

// A label sizes itself to its caption unless told not to, and paints its
// text in its font's colour on its parent's colour, inside its bounds.
TEST_F(StdInputTest, LabelFitsItsCaptionAndPaintsOnItsParent) {
  form->SetColor(clBtnFace);
  auto* label = Add<TLabel>(10, 10);
  label->SetCaption("&Position");
  const std::int32_t shortWidth = label->Width();
  label->SetCaption("Position of the needle");
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_GT(label->Height(), 8);
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 60, 40);
  label->SetCaption("A");
  EXPECT_EQ(label->Width(), 60);
  label->SetCaption("");
  label->Font()->SetColor(clBlue);
  label->SetCaption("WWWWWW");

  QImage image(100, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  TDeviceContext dc(&image);
  form->PaintTo(&dc, 0, 0);
  int blue = 0, outside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      const QRgb p = image.pixel(x, y);
      const bool isBlue = qBlue(p) > 150 && qRed(p) < 100;
      if (isBlue && x >= 10 && x < 70 && y >= 10 && y < 50) ++blue;
      if (isBlue && (x >= 70 || y >= 50)) ++outside;
    }
  EXPECT_GT(blue, 20);
  EXPECT_EQ(outside, 0);
  const std::uint32_t face = ColorToRGB(clBtnFace);
  EXPECT_EQ(image.pixel(12, 45), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
}

}  // namespace

}  // namespace orbimeter
