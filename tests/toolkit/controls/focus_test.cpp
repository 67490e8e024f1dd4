// SPDX-License-Identifier: MIT
// The focus among the standard controls: the tab order that Tab and
// Shift+Tab follow, the enter and exit events, the form's ActiveControl,
// access keys with Alt, and Enter and Esc on a modal form.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "std_fixture.h"

namespace orbimeter {

namespace {

class FocusTest : public StdControlsTest {
 protected:
  // Presses Tab (or Shift+Tab) where the focus is now.
  static void Tab(bool back = false) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  }
};

// Made in one order, tabbed in another; a box that is no tab stop and a
// disabled edit are passed over, and the order wraps round.
TEST_F(FocusTest, TabFollowsTheTabOrderAndRaisesExitThenEnter) {
  auto* first = Add<TEdit>(8, 8);
  auto* button = Add<TButton>(8, 40);
  auto* box = Add<TCheckBox>(8, 70);
  auto* spin = Add<TSpinEdit>(8, 100);
  auto* off = Add<TEdit>(8, 130);
  spin->SetTabOrder(1);  // first, spin, button, box, off
  box->SetTabStop(false);
  off->SetEnabled(false);
  EXPECT_EQ(button->TabOrder(), 2);
  std::vector<std::string> events;
  for (auto [c, name] : {std::pair<TWinControl*, const char*>{first, "edit"}, {button, "button"}, {spin, "spin"}}) {
    c->OnEnter = TNotifyEvent([&events, name](TObject*) { events.push_back(std::string("enter ") + name); });
    c->OnExit = TNotifyEvent([&events, name](TObject*) { events.push_back(std::string("exit ") + name); });
  }
  form->SetActiveControl(first);
  ShowForm();
  EXPECT_TRUE(first->Focused());
  events.clear();
  Tab();
  EXPECT_TRUE(spin->Focused());
  Tab();
  EXPECT_TRUE(button->Focused());
  Tab();  // past the box and the disabled edit, round to the start
  EXPECT_TRUE(first->Focused());
  Tab(true);
  EXPECT_TRUE(button->Focused());
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_EQ(events, (std::vector<std::string>{"exit edit", "enter spin", "exit spin", "enter button", "exit button",
                                              "enter edit", "exit edit", "enter button"}));
}

TEST_F(FocusTest, SetFocusNeedsAVisibleEnabledControlOnAShownForm) {
  auto* edit = Add<TEdit>(8, 8);
  EXPECT_THROW(edit->SetFocus(), EInvalidOperation);  // the form is hidden
  ShowForm();
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->CanFocus());
  EXPECT_THROW(edit->SetFocus(), EInvalidOperation);
  edit->SetEnabled(true);
  edit->SetFocus();
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(QApplication::focusWidget(), Native<QLineEdit>(edit));
}

TEST_F(FocusTest, AccessKeysWithAlt) {
  auto* label = Add<TLabel>(8, 8);
  label->SetCaption("&Position");
  auto* edit = Add<TEdit>(80, 8);
  label->SetFocusControl(edit);
  auto* other = Add<TEdit>(80, 40);
  auto* exit = Add<TButton>(80, 70);
  exit->SetCaption("E&xit");
  int clicks = 0;
  exit->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  form->SetActiveControl(other);
  ShowForm();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->Text(), "");  // the key went to the label, not into the edit
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }));
}

// A dialog like the zone editor: an edit, OK (default) and Cancel (cancel).
class TEditorDialog : public TForm {
 public:
  explicit TEditorDialog(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetClientWidth(261);
    SetClientHeight(166);
    edit = Create<TEdit>();
    edit->SetParent(this);
    edit->SetBounds(68, 20, 145, 21);
    ok = Create<TButton>();
    ok->SetParent(this);
    ok->SetBounds(100, 132, 74, 24);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    cancel = Create<TButton>();
    cancel->SetParent(this);
    cancel->SetBounds(180, 132, 74, 24);
    cancel->SetCaption("Cancel");
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    SetActiveControl(edit);
  }
  TEdit* edit;
  TButton* ok;
  TButton* cancel;
};

struct DialogKey {
  const char* name;
  Qt::Key key;
  TModalResult result;
};

class DialogKeyTest : public StdControlsTest, public ::testing::WithParamInterface<DialogKey> {};

TEST_P(DialogKeyTest, KeyInTheEditEndsTheModalForm) {
  TEditorDialog dialog(nullptr);
  QTimer::singleShot(0, [&] {
    QWidget* w = WidgetOf(&dialog);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* edit = Native<QLineEdit>(dialog.edit);
    QTest::keyClicks(edit, "12.5");
    QTest::keyClick(edit, GetParam().key);
  });
  EXPECT_EQ(dialog.ShowModal(), GetParam().result);
  EXPECT_EQ(dialog.edit->Text(), "12.5");
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(DialogKey{"EnterPressesOk", Qt::Key_Return, mrOk},
                                           DialogKey{"EscPressesCancel", Qt::Key_Escape, mrCancel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StdControlsTest, ClickOnTheOkButtonEndsTheModalForm) {
  TEditorDialog dialog(nullptr);
  QTimer::singleShot(0, [&] { QTest::mouseClick(Native<QPushButton>(dialog.ok), Qt::LeftButton); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
}

}  // namespace

}  // namespace orbimeter
