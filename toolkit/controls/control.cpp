// SPDX-License-Identifier: MIT
#include <algorithm>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/controls_published.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Turns messages into events and keeps the properties, bounds and parent links that controls
// share. A typical setter returns early on an equal value, stores a new one and sends the control
// a CM_ message through Perform; WndProc is virtual, so derived classes can act on it before the
// base repaints. Colour, font and hint follow the parent while their parent flag is set; since
// storing such a value clears the flag, WndProc sets it again after copying. Moves, hiding and
// alignment changes are passed to the parent.
TShiftState ShiftFromKeys(std::intptr_t keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s.Include(ssShift);
  if (keys & MK_CONTROL) s.Include(ssCtrl);
  if (keys & MK_ALT) s.Include(ssAlt);
  if (keys & MK_LBUTTON) s.Include(ssLeft);
  if (keys & MK_RBUTTON) s.Include(ssRight);
  if (keys & MK_MBUTTON) s.Include(ssMiddle);
  return s;
}

}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {
  EnsureControlsClassesRegistered();  // links what form files store of controls
  font_->OnChange = TNotifyEvent([this](TObject*) { FontChanged(); });
}

TControl::~TControl() {
  Destroying();
  // Takes the control out of its parent before the memory goes, so the parent keeps no pointer to
  // it.
  if (parent_) parent_->RemoveControl(this);
}

std::intptr_t TControl::Perform(std::uint32_t Msg, std::intptr_t WParam, std::intptr_t LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOUSEMOVE: MouseMove(ShiftFromKeys(Message.WParam), MouseX(Message.LParam), MouseY(Message.LParam)); break;
    case WM_LBUTTONDOWN: HandleMouseButton(Message, mbLeft, true, false); break;
    case WM_RBUTTONDOWN: HandleMouseButton(Message, mbRight, true, false); break;
    case WM_MBUTTONDOWN: HandleMouseButton(Message, mbMiddle, true, false); break;
    // A double click takes the place of the second press. With both click styles set, two quick
    // clicks arrive as down, up, double, up: OnClick runs on each release, OnDblClick once.
    case WM_LBUTTONDBLCLK: HandleMouseButton(Message, mbLeft, true, true); break;
    case WM_RBUTTONDBLCLK: HandleMouseButton(Message, mbRight, true, true); break;
    case WM_MBUTTONDBLCLK: HandleMouseButton(Message, mbMiddle, true, true); break;
    case WM_LBUTTONUP: HandleMouseButton(Message, mbLeft, false, false); break;
    case WM_RBUTTONUP: HandleMouseButton(Message, mbRight, false, false); break;
    case WM_MBUTTONUP: HandleMouseButton(Message, mbMiddle, false, false); break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: ForwardMouseCrossing(Message); break;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED: Invalidate(); break;
    case CM_PARENTCOLORCHANGED:
      if (parentColor_ && parent_) {
        SetColor(parent_->Color());
        // SetColor clears the flag when the colour differs; without this line the control would
        // follow its parent only once.
        parentColor_ = true;
      }
      break;
    case CM_PARENTFONTCHANGED:
      if (parentFont_ && parent_) {
        font_->Assign(parent_->Font());
        parentFont_ = true;
      }
      break;
    case CM_PARENTSHOWHINTCHANGED:
      if (parentShowHint_ && parent_) {
        SetShowHint(parent_->ShowHint());
        parentShowHint_ = true;
      }
      break;
    default: break;
  }
}

void TControl::HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down, bool Double) {
  TShiftState shift = ShiftFromKeys(Message.WParam);
  const std::int32_t x = MouseX(Message.LParam), y = MouseY(Message.LParam);
  if (Down) {
    if (Button == mbLeft) {
      state_.Include(csLButtonDown);
      if (style_.Contains(csClickEvents)) state_.Include(csClicked);
    }
    if (Double) {
      shift.Include(ssDouble);
      if (Button == mbLeft && style_.Contains(csDoubleClicks)) DblClick();
    }
    MouseDown(Button, shift, x, y);
    return;
  }
  if (Button == mbLeft) {
    state_.Exclude(csLButtonDown);
    // A click needs a press that armed csClicked and a release inside the client area: at a width
    // of 100, x = 99 clicks and x = 100 does not. OnClick comes before OnMouseUp.
    if (state_.Contains(csClicked)) {
      state_.Exclude(csClicked);
      const TRect r = ClientRect();
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) Click();
    }
  }
  MouseUp(Button, shift, x, y);
}

// The control under the mouse hears it first; its parents hear it next with
// LParam naming the control where it started, so that a container learns of
// crossings into its children. The control's own events fire only for its own.
void TControl::ForwardMouseCrossing(TMessage& Message) {
  const std::intptr_t origin = Message.LParam ? Message.LParam : reinterpret_cast<std::intptr_t>(this);
  // Climbs the whole chain before the event below fires. For a label in a panel on a form, both
  // parents receive the label as origin, so neither raises its own event.
  if (parent_) parent_->Perform(Message.Msg, 0, origin);
  if (Message.LParam == 0 || Message.LParam == reinterpret_cast<std::intptr_t>(this)) {
    if (Message.Msg == CM_MOUSEENTER) OnMouseEnter(this);
    else OnMouseLeave(this);
  }
}

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) {
  OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y) {
  OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y) { OnMouseMove(this, Shift, X, Y); }

void TControl::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) {
  // Clamped before the comparison, so a width of -5 on a control already 0 wide counts as no
  // change.
  AWidth = std::max(AWidth, 0);
  AHeight = std::max(AHeight, 0);
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  // The flags mark what stayed the same: going from (0, 0, 50, 20) to (10, 0, 50, 20) sets
  // SWP_NOSIZE alone.
  std::uint32_t flags = 0;
  if (ALeft == left_ && ATop == top_) flags |= SWP_NOMOVE;
  if (AWidth == width_ && AHeight == height_) flags |= SWP_NOSIZE;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  BoundsChanged();
  if (!state_.Contains(csDestroyingHandle)) {
    TWindowPos pos{left_, top_, width_, height_, flags};
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<std::intptr_t>(&pos));
  }
  // An aligned control that is moved or sized by hand is put back in line.
  if (parent_ && align_ != alNone && !parent_->ControlState().Contains(csAligning)) parent_->Realign();
}

void TControl::BoundsChanged() {
  if (parent_) parent_->Invalidate();
}

TRect TControl::BoundsRect() const {
  // Added in 64 bits, so an edge beyond the 32-bit range is held at the limit instead of
  // overflowing.
  return {left_, top_, SaturateInt32(std::int64_t{left_} + width_), SaturateInt32(std::int64_t{top_} + height_)};
}

void TControl::SetBoundsRect(const TRect& R) {
  SetBounds(R.Left, R.Top, SaturateInt32(R.Width()), SaturateInt32(R.Height()));
}

TRect TControl::ClientRect() const { return {0, 0, width_, height_}; }

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == parent_) return;
  // The walk starts at the new parent itself and throws before any link changes, so a refused call
  // leaves the control where it was. Null skips the loop and only detaches.
  for (TControl* p = AParent; p; p = p->parent_)
    if (p == this) throw EInvalidOperation("A control cannot have itself or a child of its own as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  if (parent_) {
    if (align_ != alNone) parent_->Realign();
    // Asks the parent directly: the base Invalidate does nothing once visible_ is false, so a
    // control just hidden would not get its area repainted.
    parent_->Invalidate();
  }
}

void TControl::Show() {
  SetVisible(true);
  if (auto* win = dynamic_cast<TWinControl*>(this); win && !parent_) win->HandleNeeded();
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  parentColor_ = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  // Turning it on copies the parent's colour at once; turning it off keeps the present one.
  // Without a parent, the flag waits for a later message.
  if (value && parent_) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::FontChanged() {
  parentFont_ = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value && parent_) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetName(const std::string& NewName) {
  // Worked out before the rename, while Name() is still the old one. A control Button1 with the
  // text Button1 takes the text OkButton when renamed so; the text Save would stay.
  const bool followName = style_.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && Name() == text_;
  TComponent::SetName(NewName);
  if (followName) SetText(NewName);
}

void TControl::SetAlign(TAlign value) {
  if (value == align_) return;
  align_ = value;
  if (parent_) parent_->Realign();
}

void TControl::SetShowHint(bool value) {
  // Cleared before the comparison, unlike in SetColor: choosing the value already in force still
  // stops following the parent.
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
  if (value == parentShowHint_) return;
  parentShowHint_ = value;
  if (value && parent_) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor value) {
  if (value == cursor_) return;
  cursor_ = value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::Invalidate() {
  // The base class has no window of its own to repaint, so the request goes to the parent; for a
  // hidden or unparented control it is dropped.
  if (parent_ && visible_) parent_->Invalidate();
}

void TControl::Repaint() {
  if (parent_ && visible_) parent_->Repaint();
}

}  // namespace orbimeter
