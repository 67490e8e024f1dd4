// SPDX-License-Identifier: MIT
// What form files store of the standard controls: labels, edits, memos,
// buttons, check boxes, radio groups, combo boxes, track bars, spin edits,
// bevels, images and the manifest component.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/controls_published.h"
#include "toolkit/controls/published_helpers_p.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

// Tells the form code which properties and events of each standard control are stored, under what
// names, through which accessors and with which defaults. Each helper registers a class with its
// ancestor and chains entries onto the declaration that comes back: Publish takes only a name,
// while calls such as Bool, Integer and Enum bind the class's own getter and setter. The order of
// the entries is part of the format, because properties are read back in that order and some
// setters depend on values set before them. DeclareStandardControls is the entry point and runs
// all the helpers.
constexpr std::string_view kScrollStyleNames[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
constexpr std::string_view kCheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
constexpr std::string_view kComboBoxStyleNames[] = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                                    "csOwnerDrawVariable"};
// A name's place in the table is its enumerator's value: tmTopLeft is 1 and so stands second in
// kTickMarkNames. A new enumerator needs its name at the same place here, and its kEnumCount in
// trackbar.h has to follow.
constexpr auto kOrientationNames = EnumNames<TTrackBarOrientation>("trHorizontal", "trVertical");
constexpr auto kTickMarkNames = EnumNames<TTickMark>("tmBottomRight", "tmTopLeft", "tmBoth");
constexpr auto kTickStyleNames = EnumNames<TTickStyle>("tsNone", "tsAuto", "tsManual");
constexpr std::string_view kBevelShapeNames[] = {"bsBox",      "bsFrame",     "bsTopLine", "bsBottomLine",
                                                 "bsLeftLine", "bsRightLine", "bsSpacer"};
constexpr std::string_view kBevelStyleNames[] = {"bsLowered", "bsRaised"};

void DeclareLabel() {
  auto decl = RegisterClass<TLabel, TGraphicControl>("TLabel");
  // The last argument of a Bool, Integer or Enum entry is the default, and a property that equals
  // it is left out of the form. It must therefore match what a newly made control starts with;
  // otherwise the omitted value comes back as something else.
  decl.Publish("Align")
      .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, kAlignmentNames, taLeftJustify)
      .Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
      .Publish("Caption")
      .Publish("Color")
      .Publish("Enabled")
      .Component("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
      .Publish("Font")
      .Publish("ParentColor")
      .Publish("ParentFont");
  // HintProps is a free function that takes the declaration and returns it for further chaining,
  // so the chain is broken here and picked up again. The statements still run in sequence, which
  // keeps the entries in order.
  HintProps(decl)
      .Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
      .Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
      .Publish("Visible")
      .Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false)
      .Publish("OnClick")
      .Publish("OnDblClick");
  MouseEvents(decl);
}

void DeclareEdits() {
  auto edit = RegisterClass<TEdit, TWidgetControl>("TEdit");
  // ParentColor is bound anew with the default false instead of being published by name, because a
  // text field has its own colour, as MakeTextField sets it. MaxLength stands before Text, so the
  // limit is already set when the text is read.
  edit.Publish("Align")
      .Publish("Color")
      .Publish("Enabled")
      .Publish("Font")
      .Integer("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0)
      .Bool("ParentColor", &TEdit::ParentColor, &TEdit::SetParentColor, false)
      .Publish("ParentFont");
  HintProps(edit).Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false);
  TabProps(edit).String("Text", &TEdit::Text, &TEdit::SetText).Publish("Visible").Event("OnChange", &TEdit::OnChange);
  // The argument is evaluated first, so OnClick and OnDblClick are declared ahead of the focus
  // events.
  FocusEvents(edit.Publish("OnClick").Publish("OnDblClick"));
  MouseEvents(edit);

  auto memo = RegisterClass<TMemo, TWidgetControl>("TMemo");
  memo.Publish("Align").Publish("Color").Publish("Enabled").Publish("Font");
  // Lines has a getter but no setter: the list belongs to the memo, and reading a form fills that
  // list in place rather than replacing it.
  StringsProp(memo, "Lines", &TMemo::Lines)
      .Bool("ParentColor", &TMemo::ParentColor, &TMemo::SetParentColor, false)
      .Publish("ParentFont");
  HintProps(memo)
      .Bool("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
      .Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, kScrollStyleNames, ssNone);
  // Wrapping is on by default here but off for a label, so a memo's form mentions WordWrap only
  // when it is false, and a label's only when it is true.
  TabProps(memo)
      .Publish("Visible")
      .Bool("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true)
      .Event("OnChange", &TMemo::OnChange);
  FocusEvents(memo.Publish("OnClick").Publish("OnDblClick"));

  // MaxValue and MinValue have the default 0, but Value is declared without one, so there is no
  // number at which it may be taken as understood.
  auto spin = RegisterClass<TSpinEdit, TWidgetControl>("TSpinEdit");
  spin.Publish("Color")
      .Publish("Enabled")
      .Publish("Font")
      .Integer("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1)
      .Integer("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue, 0)
      .Integer("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue, 0)
      .Bool("ParentColor", &TSpinEdit::ParentColor, &TSpinEdit::SetParentColor, false)
      .Publish("ParentFont");
  HintProps(spin).Bool("ReadOnly", &TSpinEdit::ReadOnly, &TSpinEdit::SetReadOnly, false);
  // The value after its limits, which it is brought within.
  TabProps(spin)
      .Integer("Value", &TSpinEdit::Value, &TSpinEdit::SetValue)
      .Publish("Visible")
      .Event("OnChange", &TSpinEdit::OnChange);
  FocusEvents(spin);
}

void DeclareButtons() {
  auto button = RegisterClass<TButton, TWidgetControl>("TButton");
  button.Publish("Align")
      .Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false)
      .Publish("Caption")
      .Bool("Default", &TButton::Default, &TButton::SetDefault, false)
      .Publish("Enabled")
      .Publish("Font")
      .Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, mrNone)
      .Publish("ParentFont");
  HintProps(button);
  TabProps(button).Publish("Visible").Publish("OnClick");
  FocusEvents(button);
  MouseEvents(button);

  auto check = RegisterClass<TCheckBox, TWidgetControl>("TCheckBox");
  check.Bool("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false)
      .Publish("Caption")
      .Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false)
      .Publish("Color")
      .Publish("Enabled")
      .Publish("Font")
      .Publish("ParentColor")
      .Publish("ParentFont");
  // Checked already carries the unchecked and checked states, so State is written only for
  // cbGrayed, which a Bool cannot express. It comes after Checked so that on reading the grayed
  // state has the last word.
  HintProps(check)
      .Enum("State", &TCheckBox::State, &TCheckBox::SetState, kCheckBoxStateNames, cbUnchecked)
      .Stored([](TCheckBox& c) { return c.State() == cbGrayed; });
  TabProps(check).Publish("Visible").Publish("OnClick");
  FocusEvents(check);

  // The items before the index that chooses among them.
  auto group = RegisterClass<TRadioGroup, TWidgetControl>("TRadioGroup");
  group.Publish("Align")
      .Publish("Caption")
      .Publish("Color")
      .Integer("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1)
      .Publish("Enabled")
      .Publish("Font");
  // An ItemIndex of 2 means something only once three items are there. The default -1 stands for
  // no choice and is left out of the form.
  StringsProp(group, "Items", &TRadioGroup::Items)
      .Integer("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1)
      .Publish("ParentColor")
      .Publish("ParentFont");
  HintProps(group);
  TabProps(group).Publish("Visible").Publish("OnClick");
  FocusEvents(group);
}

void DeclareComboBox() {
  // The style first: it decides what a stored text means. The text before
  // the items and the index.
  auto combo = RegisterClass<TComboBox, TWidgetControl>("TComboBox");
  combo.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, kComboBoxStyleNames, csDropDown)
      .Publish("Align")
      .Publish("Color")
      .Integer("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount, 8)
      .Publish("Enabled")
      .Publish("Font")
      .Integer("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength, 0)
      .Bool("ParentColor", &TComboBox::ParentColor, &TComboBox::SetParentColor, false)
      .Publish("ParentFont");
  HintProps(combo);
  TabProps(combo).String("Text", &TComboBox::Text, &TComboBox::SetText).Publish("Visible");
  StringsProp(combo, "Items", &TComboBox::Items)
      .Integer("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1)
      .Event("OnChange", &TComboBox::OnChange)
      .Publish("OnClick")
      .Publish("OnDblClick");
  FocusEvents(combo);
}

void DeclareTrackBar() {
  // Max before Min, both before the position they hold.
  using D = TTrackBar::Default;
  auto bar = RegisterClass<TTrackBar, TWidgetControl>("TTrackBar");
  // The defaults come from the constants that also initialise the members, so the two cannot drift
  // apart. Take a stored range of -20 to -5: SetMax(-5) finds Min still at 0 and, as the form is
  // loading, pulls it down to -5; SetMin(-20) then widens the range to what was stored.
  bar.Publish("Align")
      .Publish("Enabled")
      .Integer("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency, D::Frequency)
      .Integer("LineSize", &TTrackBar::LineSize, &TTrackBar::SetLineSize, D::LineSize)
      .Integer("Max", &TTrackBar::Max, &TTrackBar::SetMax, D::Max)
      .Integer("Min", &TTrackBar::Min, &TTrackBar::SetMin, D::Min)
      .Enum("Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation, kOrientationNames, D::Orientation)
      .Integer("PageSize", &TTrackBar::PageSize, &TTrackBar::SetPageSize, D::PageSize);
  // A Position of 0 is left out of the form and still comes back on a new bar: a range that holds
  // 0 has Max at or above it and Min at or below it, so neither bound pushes the starting 0 away.
  // A range without 0 has a nonzero Position, which is written and read after both bounds.
  HintProps(bar).Integer("Position", &TTrackBar::Position, &TTrackBar::SetPosition, D::Position);
  TabProps(bar)
      .Enum("TickMarks", &TTrackBar::TickMarks, &TTrackBar::SetTickMarks, kTickMarkNames, D::TickMarks)
      .Enum("TickStyle", &TTrackBar::TickStyle, &TTrackBar::SetTickStyle, kTickStyleNames, D::TickStyle)
      .Publish("Visible")
      .Event("OnChange", &TTrackBar::OnChange);
  FocusEvents(bar);
}

void DeclareBevelImageManifest() {
  auto bevel = RegisterClass<TBevel, TGraphicControl>("TBevel");
  bevel.Publish("Align")
      .Publish("ParentShowHint")
      .Enum("Shape", &TBevel::Shape, &TBevel::SetShape, kBevelShapeNames, bsBox);
  bevel.Publish("ShowHint")
      .Enum("Style", &TBevel::Style, &TBevel::SetStyle, kBevelStyleNames, bsLowered)
      .Publish("Visible");

  // The picture before Transparent, which it takes on.
  auto image = RegisterClass<TImage, TGraphicControl>("TImage");
  // Picture, like a string list, is reached through its getter alone, so reading fills the object
  // the image already holds.
  image.Publish("Align")
      .Bool("Center", &TImage::Center, &TImage::SetCenter, false)
      .Publish("Enabled")
      .Object("Picture", &TImage::Picture);
  HintProps(image)
      .Bool("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
      .Bool("Transparent", &TImage::Transparent, &TImage::SetTransparent, false)
      .Publish("Visible")
      .Publish("OnClick")
      .Publish("OnDblClick");
  MouseEvents(image);

  // Nothing is chained on, so the class adds no entries of its own; registering it lets a form
  // name the component.
  RegisterClass<TXPManifest, TComponent>("TXPManifest");
}

}  // namespace

void DeclareStandardControls() {
  // Registered ahead of the helpers because most of their classes name it as their ancestor. None
  // of the classes the helpers register descends from another, so the helpers do not depend on
  // each other's order.
  RegisterClass<TWidgetControl, TWinControl>("TWidgetControl");
  DeclareLabel();
  DeclareEdits();
  DeclareButtons();
  DeclareComboBox();
  DeclareTrackBar();
  DeclareBevelImageManifest();
}

}  // namespace orbimeter
