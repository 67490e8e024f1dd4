// SPDX-License-Identifier: MIT
// Published properties of the controls, forms, timers, pens, brushes and
// pictures. They are declared here rather than next to each class, because
// the forms library is a layer the controls use, not one they are built on.
//
// Controls nest by parent in a form file: a windowed control writes the
// controls placed on it inside its own block, and the reader places a
// control on the windowed control whose block it is read in.
#include "toolkit/controls/controls_published.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/comctrls_published_p.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/published_helpers_p.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/controls/timer.h"
#include "toolkit/core/text_case.h"
#include "toolkit/forms/binary_data_p.h"
#include "toolkit/forms/published.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

constexpr std::string_view kAlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
constexpr std::string_view kFormBorderStyleNames[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                                      "bsDialog", "bsToolWindow", "bsSizeToolWin"};
constexpr std::string_view kPositionNames[] = {"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                               "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                               "poMainFormCenter",  "poOwnerFormCenter"};
constexpr std::string_view kShapeTypeNames[] = {"stRectangle",   "stSquare",  "stRoundRect",
                                                "stRoundSquare", "stEllipse", "stCircle"};
constexpr std::string_view kPenStyleNames[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                               "psDashDotDot", "psClear", "psInsideFrame"};
constexpr std::string_view kBrushStyleNames[] = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                                 "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};

constexpr TIdentName kCursorNames[] = {
    {"crDefault", crDefault},     {"crNone", crNone},         {"crArrow", crArrow},         {"crCross", crCross},
    {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
    {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},   {"crHourGlass", crHourGlass}, {"crNo", crNo},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
};

// A control goes inside its parent's block when that parent is written too,
// which is so when the parent belongs to the form being written.
bool WrittenInsideParent(TComponent* component, TComponent& root) {
  auto* control = dynamic_cast<TControl*>(component);
  return control && control->Parent() && control->Parent() != &root && control->Parent()->Owner() == &root;
}

void WriteChildren(TWinControl& self, TComponent& root, const TGetChildProc& proc) {
  if (&self == &root) {
    for (int i = 0; i < root.ComponentCount(); ++i)
      if (!WrittenInsideParent(root.Components(i), root)) proc(root.Components(i));
    return;
  }
  // A root that is no control writes everything it owns where it stands.
  if (!dynamic_cast<TWinControl*>(&root)) return;
  for (int i = 0; i < self.ControlCount(); ++i)
    if (self.Controls(i)->Owner() == &root) proc(self.Controls(i));
}

// Read inside something that cannot hold controls, a control stays without
// a parent, as it was written.
void PlaceOnParent(TControl& child, TComponent& parent) {
  if (auto* win = dynamic_cast<TWinControl*>(&parent)) child.SetParent(win);
}

std::optional<std::vector<std::uint8_t>> PictureData(TPicture& picture) {
  const TGraphic* graphic = picture.Graphic();
  if (!graphic || graphic->Empty()) return std::nullopt;
  return PackClassData(graphic->ClassName(), graphic->SaveToBytes());
}

void ReadPictureData(TPicture& picture, std::span<const std::uint8_t> data) {
  std::string className;
  const auto bytes = UnpackClassData(data, className);
  if (!SameText(className, "TBitmap")) throw EReadError("Unknown graphic class " + className);
  TBitmap bitmap;
  bitmap.LoadFromBytes(bytes);
  picture.SetGraphic(&bitmap);
}

void DeclareControl() {
  // Every control stores its bounds, cursor and hint; the rest is declared
  // here once and published by the classes that show it.
  RegisterClass<TControl, TComponent>("TControl")
      .Integer("Left", &TControl::Left, &TControl::SetLeft)
      .Integer("Top", &TControl::Top, &TControl::SetTop)
      .Integer("Width", &TControl::Width, &TControl::SetWidth)
      .Integer("Height", &TControl::Height, &TControl::SetHeight)
      .Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault)
      .Idents(IdentsOf(kCursorNames))
      .String("Hint", &TControl::Hint, &TControl::SetHint)
      .Enum("Align", &TControl::Align, &TControl::SetAlign, kAlignNames, alNone)
      .Unpublished()
      .String("Caption", &TControl::Caption, &TControl::SetCaption)
      .Unpublished()
      .Color("Color", &TControl::Color, &TControl::SetColor, clWindow)
      .Stored(&IsColorStored)
      .Unpublished()
      .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
      .Unpublished()
      .Object("Font", &TControl::Font)
      .Stored([](TControl& c) { return !c.ParentFont(); })
      .Unpublished()
      .Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
      .Unpublished()
      .Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
      .Unpublished()
      .Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
      .Unpublished()
      .Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Stored([](TControl& c) { return !c.ParentShowHint(); })
      .Unpublished()
      .Bool("Visible", &TControl::Visible, &TControl::SetVisible, true)
      .Unpublished()
      .Event("OnClick", &TControl::OnClick)
      .Unpublished()
      .Event("OnDblClick", &TControl::OnDblClick)
      .Unpublished()
      .Event("OnMouseDown", &TControl::OnMouseDown)
      .Unpublished()
      .Event("OnMouseEnter", &TControl::OnMouseEnter)
      .Unpublished()
      .Event("OnMouseLeave", &TControl::OnMouseLeave)
      .Unpublished()
      .Event("OnMouseMove", &TControl::OnMouseMove)
      .Unpublished()
      .Event("OnMouseUp", &TControl::OnMouseUp)
      .Unpublished()
      .ParentHook(&PlaceOnParent);
  RegisterClass<TWinControl, TControl>("TWinControl")
      .Bool("ParentBackground", &TWinControl::ParentBackground, &TWinControl::SetParentBackground, false)
      .Unpublished()
      .Children(&WriteChildren);
  RegisterClass<TCustomControl, TWinControl>("TCustomControl");
  RegisterClass<TGraphicControl, TControl>("TGraphicControl");
}

void DeclareForm() {
  // A form stores its client size; its outer size follows from that and the
  // border. It has no parent, so it stores its own colour and font.
  RegisterClass<TForm, TWinControl>("TForm")
      .Integer("Width", &TForm::Width, &TForm::SetWidth)
      .Stored(false)
      .Integer("Height", &TForm::Height, &TForm::SetHeight)
      .Stored(false)
      .Component("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl)
      .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, kFormBorderStyleNames, bsSizeable)
      .Publish("Caption")
      .Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
      .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
      .Color("Color", &TForm::Color, &TForm::SetColor, clBtnFace)
      .Stored(&IsColorStored)
      .Publish("Enabled")
      .Publish("Font")
      .Enum("Position", &TForm::Position, &TForm::SetPosition, kPositionNames, poDesigned)
      .Publish("ShowHint")
      .Bool("Visible", &TForm::Visible, &TForm::SetVisible, false)
      .Publish("OnClick")
      .Event("OnCreate", &TForm::OnCreate)
      .Publish("OnDblClick")
      .Publish("OnMouseDown")
      .Publish("OnMouseEnter")
      .Publish("OnMouseLeave")
      .Publish("OnMouseMove")
      .Publish("OnMouseUp")
      .Event("OnShow", &TForm::OnShow);
}

void DeclarePanel() {
  // A panel gives itself clBtnFace, which clears ParentColor: the flag is
  // stored either way so that both values come back.
  auto panel = RegisterClass<TPanel, TCustomControl>("TPanel");
  panel.Publish("Align")
      .Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, kAlignmentNames, taCenter)
      .Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, kBevelCutNames, bvNone)
      .Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, kBevelCutNames, bvRaised)
      .Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)
      .Integer("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0)
      .Enum("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, kBorderStyleNames, bsNone)
      .Publish("Caption")
      .Color("Color", &TPanel::Color, &TPanel::SetColor, clBtnFace)
      .Stored(&IsColorStored)
      .Publish("Enabled")
      .Publish("Font")
      .Bool("ParentBackground", &TPanel::ParentBackground, &TPanel::SetParentBackground, true)
      .Publish("ParentColor")
      .Always()
      .Publish("ParentFont")
      .Publish("ParentShowHint")
      .Publish("ShowHint");
  // A panel is no tab stop of its own.
  MouseEvents(TabProps(panel, false).Publish("Visible").Publish("OnClick").Publish("OnDblClick"));
}

void DeclareShape() {
  RegisterClass<TPen, TPersistent>("TPen")
      .Color("Color", &TPen::Color, &TPen::SetColor, clBlack)
      .Enum("Style", &TPen::Style, &TPen::SetStyle, kPenStyleNames, psSolid)
      .Integer("Width", &TPen::Width, &TPen::SetWidth, 1);
  RegisterClass<TBrush, TPersistent>("TBrush")
      .Color("Color", &TBrush::Color, &TBrush::SetColor, clWhite)
      .Enum("Style", &TBrush::Style, &TBrush::SetStyle, kBrushStyleNames, bsSolid);
  RegisterClass<TShape, TGraphicControl>("TShape")
      .Publish("Align")
      .Object("Brush", &TShape::Brush)
      .Publish("Enabled")
      .Publish("ParentShowHint")
      .Object("Pen", &TShape::Pen)
      .Enum("Shape", &TShape::Shape, &TShape::SetShape, kShapeTypeNames, stRectangle)
      .Publish("ShowHint")
      .Publish("Visible")
      .Publish("OnMouseDown")
      .Publish("OnMouseEnter")
      .Publish("OnMouseLeave")
      .Publish("OnMouseMove")
      .Publish("OnMouseUp");
}

void DeclareTimer() {
  RegisterClass<TTimer, TComponent>("TTimer")
      .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
      .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000u)
      .Event("OnTimer", &TTimer::OnTimer);
}

void DeclarePicture() {
  RegisterClass<TPicture, TPersistent>("TPicture").Binary("Data", &PictureData, &ReadPictureData);
}

const TRegistration controlsRegistration(&EnsureControlsClassesRegistered);

}  // namespace

void EnsureControlsClassesRegistered() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  DeclareControl();
  DeclareForm();
  DeclarePanel();
  DeclareShape();
  DeclareTimer();
  DeclareStandardControls();
  DeclarePicture();
  DeclareComCtrlsClasses();
}

}  // namespace orbimeter
