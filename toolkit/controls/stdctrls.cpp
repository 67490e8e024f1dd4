/*
 * Draws a push button by hand on a canvas and turns mouse and dialog key messages into clicks and
 * repaints. WndProc passes Enter or Esc to Click, which hands the button's modal result to the
 * parent form. Mouse messages only invalidate the button; Paint then reads the pressed state and
 * draws the face to match.
 */
#include "toolkit/controls/stdctrls.h"

#include "toolkit/core/rounding.h"
#include "toolkit/graphics/frame3d.h"

namespace {

// "E&xit" shows as "Exit" (the access key is not underlined); "&&" is "&".
std::string WithoutAccessKeys(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the ampersand and copies what follows unexamined, so "a&&b" gives "a&b"; one at the
    // very end stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

}  // namespace

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks, csClickEvents, csCaptureMouse});
  SetBounds(0, 0, 75, 25);
  SetColor(clBtnFace);
}

TButton::~TButton() = default;

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  Invalidate();
}

void TButton::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGKEY:
      // Result is set only when this button takes the key.
      if ((Message.WParam == VK_RETURN && default_) || (Message.WParam == VK_ESCAPE && cancel_)) {
        Click();
        Message.Result = 1;
      }
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      // The face follows the button's pressed state.
      TCustomControl::WndProc(Message);
      Invalidate();
      return;
    default: TCustomControl::WndProc(Message); return;
  }
}

void TButton::Click() {
  // Set ahead of the inherited click, so code run by that click already finds the form's result in
  // place.
  if (modalResult_ != mrNone)
    if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TCustomControl::Click();
}

void TButton::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  const bool pressed = ControlState().Contains(csLButtonDown);
  if (default_) Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
  if (pressed) {
    Frame3D(canvas, r, cl3DDkShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, clBtnShadow, cl3DLight, 1);
  } else {
    Frame3D(canvas, r, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, r, cl3DLight, clBtnShadow, 1);
  }
  // The text step below leaves the brush clear, so the fill sets it solid first.
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  const std::string text = WithoutAccessKeys(Caption());
  if (text.empty()) return;
  canvas->SetFont(Font());
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  canvas->Brush()->SetStyle(bsClear);
  const std::int64_t shift = pressed ? 1 : 0;
  // Centred: a width of 71 and text of 31 give an offset of 20, or 21 while pressed.
  const std::int64_t x = r.Left + (r.Width() - canvas->TextWidth(text)) / 2 + shift;
  const std::int64_t y = r.Top + (r.Height() - canvas->TextHeight(text)) / 2 + shift;
  canvas->TextOut(SaturateInt32(x), SaturateInt32(y), text);
}
