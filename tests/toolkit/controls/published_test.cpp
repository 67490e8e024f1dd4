// SPDX-License-Identifier: MIT
// Forms of controls written to text and read back: what a form, a panel, a
// shape, a button and a timer store, how controls nest by parent, and how
// the parent-taking flags come back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/controls/timer.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

// The form class named by the texts in these tests. The reader points Panel1 and Shape2 at the
// components of those names, and the event handlers are found by name as well. PanelClick notes
// its sender, so a test can tell that a handler read from text is bound to the form that was read.
class TPubForm : public TForm {
 public:
  using TForm::TForm;
  void PanelClick(TObject* Sender) { clicks.push_back(Sender); }
  void FormShow(TObject*) {}
  void Tick(TObject*) {}
  TPanel* Panel1 = nullptr;
  TShape* Shape2 = nullptr;
  std::vector<TObject*> clicks;
};

// Runs at static initialisation, before the tests, so that "TPubForm" in a text can be turned into
// an object. The method names must match those passed to TNotifyEvent below, and the field names
// must match the component names.
const TRegistration pubForm([] {
  RegisterClass<TPubForm, TForm>("TPubForm")
      .Method("PanelClick", &TPubForm::PanelClick)
      .Method("FormShow", &TPubForm::FormShow)
      .Method("Tick", &TPubForm::Tick)
      .Field("Panel1", &TPubForm::Panel1)
      .Field("Shape2", &TPubForm::Shape2);
});

// SetUp runs before each test, so Application->Initialize is called repeatedly when the tests
// share a process.
class ControlsPublishedTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->Initialize(); }

  static std::unique_ptr<TPubForm> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponentFromText(text);
    auto* form = dynamic_cast<TPubForm*>(root.get());
    EXPECT_NE(form, nullptr);
    // The cast only looks at the object and root still owns it. Root has to let go before the new
    // pointer takes over, or the form would be deleted twice.
    root.release();
    return std::unique_ptr<TPubForm>(form);
  }

  // Creates the control through the form whatever its parent is. Owner and parent are therefore
  // separate: a shape inside a panel is still found by FindComponent on the form.
  template <class T>
  static T* Make(TPubForm& form, const std::string& name, TWinControl* parent) {
    T* c = form.Create<T>();
    c->SetName(name);
    c->SetParent(parent);
    return c;
  }
};

// A panel on the form holds two shapes and a button; a second panel takes
// its parent's colour and font. Everything comes back, parents included,
// and writing the copy gives the same text.
TEST_F(ControlsPublishedTest, FormOfPanelsShapesAndButtonRoundTrips) {
  TPubForm form(nullptr);
  form.SetName("PubForm");
  form.SetCaption("Layout");
  form.SetClientWidth(411);
  form.SetClientHeight(155);
  form.SetColor(clTeal);
  form.SetPosition(poScreenCenter);
  form.SetBorderStyle(bsDialog);
  form.Font()->SetName("Arial");
  // The third argument is the name that stands for the handler in text, where a method pointer
  // could not be stored.
  form.OnShow = TNotifyEvent(&form, &TPubForm::FormShow, "FormShow");

  auto* panel = Make<TPanel>(form, "Panel1", &form);
  // 113 + 32 = 145 ends 10 short of the client height of 155, and 249 is narrower than 411, so
  // alBottom on the next line has something to change. The client size is set earlier for that
  // reason.
  panel->SetBounds(0, 113, 249, 32);
  panel->SetAlign(alBottom);
  panel->SetBevelWidth(2);
  panel->SetBevelInner(bvLowered);
  panel->SetColor(clAppWorkSpace);
  panel->SetParentBackground(false);
  panel->SetShowHint(true);
  panel->SetHint("the panel");
  panel->SetCursor(crHandPoint);
  panel->SetTag(-7);
  panel->OnClick = TNotifyEvent(&form, &TPubForm::PanelClick, "PanelClick");

  auto* circle = Make<TShape>(form, "Shape1", panel);
  circle->SetBounds(118, 10, 13, 14);
  circle->SetShape(stCircle);
  circle->Brush()->SetColor(clBlack);
  auto* bar = Make<TShape>(form, "Shape2", panel);
  bar->SetBounds(119, 15, 11, 3);
  bar->Brush()->SetColor(clSilver);
  bar->Pen()->SetColor(clGray);
  bar->Pen()->SetStyle(psDot);
  auto* button = Make<TButton>(form, "Button1", panel);
  button->SetCaption("E&xit");
  button->SetDefault(true);
  button->SetModalResult(mrOk);

  auto* plain = Make<TPanel>(form, "Panel2", &form);
  // Has to be set explicitly: a new panel has ParentColor False, as the expected text in the next
  // test shows.
  plain->SetParentColor(true);
  plain->SetParentFont(true);
  plain->SetVisible(false);

  // The timer is given no parent, so it adds nothing to the control counts and is looked up by
  // name after reading.
  auto* timer = form.Create<TTimer>();
  timer->SetName("Timer1");
  timer->SetInterval(20);
  timer->SetEnabled(false);
  timer->OnTimer = TNotifyEvent(&form, &TPubForm::Tick, "Tick");

  const std::string text = WriteComponentToText(&form);
  auto copy = Read(text);
  // Shows a value that is lost or altered in reading. A property that is never written would be
  // absent from both texts and pass, which is why values are also checked one by one below.
  EXPECT_EQ(WriteComponentToText(copy.get()), text);

  ASSERT_NE(copy->Panel1, nullptr);
  ASSERT_NE(copy->Shape2, nullptr);
  auto* panel2 = dynamic_cast<TPanel*>(copy->FindComponent("Panel2"));
  auto* shape1 = dynamic_cast<TShape*>(copy->FindComponent("Shape1"));
  auto* button1 = dynamic_cast<TButton*>(copy->FindComponent("Button1"));
  // Stops here if a component is missing or of another class, since the pointers are used right
  // after.
  ASSERT_TRUE(panel2 && shape1 && button1);
  EXPECT_EQ(copy->Panel1->Parent(), copy.get());
  EXPECT_EQ(panel2->Parent(), copy.get());
  EXPECT_EQ(shape1->Parent(), copy->Panel1);
  EXPECT_EQ(copy->Shape2->Parent(), copy->Panel1);
  EXPECT_EQ(button1->Parent(), copy->Panel1);
  // Shape1, Shape2 and Button1.
  EXPECT_EQ(copy->Panel1->ControlCount(), 3);

  EXPECT_EQ(copy->ClientWidth(), 411);
  EXPECT_EQ(copy->ClientHeight(), 155);
  EXPECT_EQ(copy->BorderStyle(), bsDialog);
  EXPECT_EQ(copy->Font()->Name(), "Arial");
  // The source form was never shown, and reading does not show the copy.
  EXPECT_FALSE(copy->Visible());
  EXPECT_EQ(copy->Panel1->BoundsRect(), panel->BoundsRect());  // aligned to the bottom
  EXPECT_EQ(copy->Panel1->Color(), clAppWorkSpace);
  EXPECT_FALSE(copy->Panel1->ParentBackground());
  EXPECT_EQ(copy->Panel1->Cursor(), crHandPoint);
  EXPECT_EQ(copy->Shape2->Pen()->Style(), psDot);
  EXPECT_EQ(shape1->Shape(), stCircle);
  EXPECT_TRUE(button1->Default());
  EXPECT_EQ(button1->ModalResult(), mrOk);
  // Panel2 takes the form's colour and font again, as it did when written.
  EXPECT_TRUE(panel2->ParentColor());
  EXPECT_EQ(panel2->Color(), clTeal);
  EXPECT_TRUE(panel2->ParentFont());
  EXPECT_EQ(panel2->Font()->Name(), "Arial");
  auto* timer1 = dynamic_cast<TTimer*>(copy->FindComponent("Timer1"));
  ASSERT_NE(timer1, nullptr);
  EXPECT_EQ(timer1->Interval(), 20u);
  EXPECT_FALSE(timer1->Enabled());

  // Called directly, without a window or a click. The entry lands in the copy's own list, so the
  // name was resolved to the copy and not to the form that was written.
  copy->Panel1->OnClick(copy->Panel1);
  EXPECT_EQ(copy->clicks, std::vector<TObject*>{copy->Panel1});
}

// What each control leaves out: it writes its bounds and what differs from
// a new one of its class (captions follow the names given at run time; a
// panel's own colour clears ParentColor, which is stored so that True can
// come back too).
TEST_F(ControlsPublishedTest, WritesOnlyWhatDiffers) {
  TPubForm form(nullptr);
  form.SetName("PubForm");
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* panel = Make<TPanel>(form, "Panel1", &form);
  auto* shape = Make<TShape>(form, "Shape2", panel);
  // Four different numbers, so that swapped bounds would show in the text.
  shape->SetBounds(1, 2, 3, 4);
  shape->Brush()->SetStyle(bsClear);
  // Turning the flag off adds two lines to the text, ParentShowHint and ShowHint, although
  // ShowHint itself is False. The button is second among the form's windowed controls, hence
  // TabOrder 1; the shape has no TabOrder.
  Make<TButton>(form, "Button1", &form)->SetParentShowHint(false);
  EXPECT_EQ(WriteComponentToText(&form),
            "object PubForm: TPubForm\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  Caption = 'PubForm'\n"
            "  ClientHeight = 200\n"
            "  ClientWidth = 300\n"
            "  object Panel1: TPanel\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 185\n"
            "    Height = 41\n"
            "    Caption = 'Panel1'\n"
            "    ParentColor = False\n"
            "    TabOrder = 0\n"
            "    object Shape2: TShape\n"
            "      Left = 1\n"
            "      Top = 2\n"
            "      Width = 3\n"
            "      Height = 4\n"
            "      Brush.Style = bsClear\n"
            "    end\n"
            "  end\n"
            "  object Button1: TButton\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 75\n"
            "    Height = 25\n"
            "    Caption = 'Button1'\n"
            "    ParentShowHint = False\n"
            "    ShowHint = False\n"
            "    TabOrder = 1\n"
            "  end\n"
            "end\n");
}

// A shape cannot hold other controls, so nesting in the text gives Shape2 no parent. Reading still
// succeeds.
TEST_F(ControlsPublishedTest, ControlReadInsideANonWindowedControlStaysWithoutParent) {
  auto form = Read(
      "object PubForm: TPubForm\n"
      "  object Shape1: TShape\n"
      "    object Shape2: TShape\n"
      "    end\n"
      "  end\n"
      "end\n");
  // The field is filled even though the object lies two levels down in the text and has no parent.
  ASSERT_NE(form->Shape2, nullptr);
  EXPECT_EQ(form->Shape2->Parent(), nullptr);
  // The one control is Shape1; Shape2 is not moved up to the form instead.
  EXPECT_EQ(form->ControlCount(), 1);
}

}  // namespace

}  // namespace orbimeter
