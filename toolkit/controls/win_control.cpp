// SPDX-License-Identifier: MIT
// TWinControl: child controls, alignment, the window and its parameters.
#include <algorithm>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/focus_p.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/list_error_p.h"
#include "toolkit/core/scope_exit.h"

namespace orbimeter {

namespace {

// Keys that order the controls of one alignment: the one nearest the edge
// it clings to goes first.
std::int64_t AlignOrder(const TControl* c, TAlign align) {
  // A smaller key sorts first. At the bottom and right the far edge is negated: with Top 80 and
  // Height 20 the key is -100, which goes before the -70 of Top 50 and Height 20. The sums are
  // made in 64 bits so that they cannot overflow.
  switch (align) {
    case alTop: return c->Top();
    case alBottom: return -(std::int64_t{c->Top()} + c->Height());
    case alLeft: return c->Left();
    case alRight: return -(std::int64_t{c->Left()} + c->Width());
    // Equal keys leave alClient controls in their order in controls_, because the sort is stable.
    default: return 0;
  }
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), impl_(std::make_unique<TWinControlPrivate>()) {}

TWinControl::~TWinControl() {
  Destroying();
  // Must run while controls_ is still filled: DestroyHandle walks that list to take down the child
  // windows before this one.
  DestroyHandle();
  // The children belong to their owners; they only lose their parent here.
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
  // Done here, not in the base destructor, because the dynamic_cast in RemoveControl finds a
  // TWinControl only while this part of the object still exists.
  if (Parent()) Parent()->RemoveControl(this);
}

TControl* TWinControl::Controls(int Index) const {
  // Checked before the cast, which would turn a negative index into a huge one.
  if (Index < 0 || Index >= ControlCount()) ListIndexError(Index);
  return controls_[static_cast<std::size_t>(Index)];
}

// A control counts as containing itself; a null Control gives false.
bool TWinControl::ContainsControl(const TControl* Control) const {
  for (const TControl* c = Control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

// AControl must not be null and must already have left any earlier parent, whose lists are not
// touched here. The parent is set before the messages go out, since their handlers read it, and
// before CreateHandle, which takes the Qt parent from it.
void TWinControl::InsertControl(TControl* AControl) {
  AControl->parent_ = this;
  controls_.push_back(AControl);
  if (auto* win = dynamic_cast<TWinControl*>(AControl)) tabList_.push_back(win);
  AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
  AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
  if (auto* win = dynamic_cast<TWinControl*>(AControl)) {
    win->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
    // A window of its own (a top-level one) gives way to a child window.
    win->DestroyHandle();
    // Without a window here the child gets none yet; CreateHandle makes it later, along with this
    // one's.
    if (HandleAllocated()) win->CreateHandle();
  }
  if (AControl->Align() != alNone) Realign();
  if (AControl->Visible()) Invalidate();
}

// A control that is not in the list is ignored. Its window goes first, as it is a Qt child of this
// one's widget and must not outlive the link between the two controls.
void TWinControl::RemoveControl(TControl* AControl) {
  auto it = std::find(controls_.begin(), controls_.end(), AControl);
  if (it == controls_.end()) return;
  if (auto* win = dynamic_cast<TWinControl*>(AControl)) win->DestroyHandle();
  if (impl_->widget) impl_->widget->ForgetControl(AControl);
  controls_.erase(it);
  std::erase(tabList_, AControl);
  AControl->parent_ = nullptr;
  // A parent being destroyed neither lays out nor repaints the controls that are left.
  if (ComponentState().Contains(csDestroying)) return;
  if (AControl->Align() != alNone) Realign();
  if (AControl->Visible()) Invalidate();
}

void TWinControl::NotifyControls(std::uint32_t Msg) {
  // By index: a handler may add or remove controls.
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Perform(Msg, 0, 0);
}

void TWinControl::Realign() {
  // While alignment is disabled the request is only noted; EnableAlign carries it out.
  if (alignDisabled_ > 0) {
    SetControlState(ControlState() + TControlState{csAlignmentNeeded});
    return;
  }
  TRect r = ClientRect();
  AdjustClientRect(r);
  AlignControls(nullptr, r);
}

void TWinControl::DisableAlign() { ++alignDisabled_; }

void TWinControl::EnableAlign() {
  // Calls nest, and an unmatched one is ignored. After two DisableAlign and three Realign calls,
  // the first EnableAlign only lowers the count to 1 and the second runs a single Realign.
  if (alignDisabled_ == 0 || --alignDisabled_ > 0) return;
  if (ControlState().Contains(csAlignmentNeeded)) {
    // Cleared before the call, so that a request noted during this Realign is not wiped out after
    // it.
    SetControlState(ControlState() - TControlState{csAlignmentNeeded});
    Realign();
  }
}

void TWinControl::AdjustClientRect(TRect& Rect) {}

// Each aligned control takes a strip off the free rectangle and the next gets what remains. In a
// 100 by 60 area, an alTop control of height 10 gets 100 by 10 at (0, 0), an alLeft one of width
// 20 gets 20 by 50 at (0, 10), and alClient gets 80 by 50 at (20, 10).
void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  // SetBounds on a child can lead back here; the nested call is dropped and the pass under way
  // goes on. The scope exit lowers the flag even when a handler throws.
  if (ControlState().Contains(csAligning)) return;
  SetControlState(ControlState() + TControlState{csAligning});
  const TScopeExit aligned([this] { SetControlState(ControlState() - TControlState{csAligning}); });
  // 64 bits: sizes of children may add up past the 32-bit range.
  std::int64_t left = Rect.Left, top = Rect.Top, right = Rect.Right, bottom = Rect.Bottom;
  // Both read the edges as they stand at the call. When the strips have used up more than there
  // is, say left 80 and right 50, the size is 0, not negative.
  auto width = [&] { return SaturateInt32(std::max<std::int64_t>(right - left, 0)); };
  auto height = [&] { return SaturateInt32(std::max<std::int64_t>(bottom - top, 0)); };
  // The order decides who gets the corners: top and bottom span the full width, left and right
  // share the height between them, and alClient comes last.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    // A copy, since handlers run by SetBounds may change controls_ during the loop.
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->Align() == align && c->Visible()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(),
                     [align](TControl* a, TControl* b) { return AlignOrder(a, align) < AlignOrder(b, align); });
    for (TControl* c : list) {
      if (c->Parent() != this) continue;  // removed by a handler meanwhile
      const std::int32_t l = SaturateInt32(left), t = SaturateInt32(top);
      switch (align) {
        case alTop:
          c->SetBounds(l, t, width(), c->Height());
          // The height is read again after SetBounds, so the strip taken off is the size the
          // control really ended up with.
          top += c->Height();
          break;
        case alBottom:
          c->SetBounds(l, SaturateInt32(bottom - c->Height()), width(), c->Height());
          bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(l, t, c->Width(), height());
          left += c->Width();
          break;
        case alRight:
          c->SetBounds(SaturateInt32(right - c->Width()), t, c->Width(), height());
          right -= c->Width();
          break;
        // Nothing is taken off here, so several alClient controls all get the same rectangle.
        default: c->SetBounds(l, t, width(), height()); break;
      }
    }
  }
  // The caller gets back the area that the edge controls left free.
  Rect = {SaturateInt32(left), SaturateInt32(top), SaturateInt32(right), SaturateInt32(bottom)};
}

void TWinControl::Loaded() {
  TControl::Loaded();
  FixupTabList();
  Realign();
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_ERASEBKGND: EraseBackground(Message); return;
    case WM_PAINT:
      // With a device context in WParam the control paints straight onto it; without one the
      // painting goes through the widget.
      if (Message.WParam) {
        HDC dc = reinterpret_cast<HDC>(Message.WParam);
        PaintWindow(dc);
        PaintControls(dc);
      } else {
        Repaint();
      }
      return;
    case WM_WINDOWPOSCHANGED: {
      TControl::WndProc(Message);
      const auto* pos = reinterpret_cast<const TWindowPos*>(Message.LParam);
      // A mere move leaves the layout alone. A changed frame counts even with SWP_NOSIZE, which is
      // the combination RecreateWnd sends.
      if (pos && (!(pos->Flags & SWP_NOSIZE) || (pos->Flags & SWP_FRAMECHANGED))) {
        Realign();
        if (CurrentParams().WindowClassStyle & (CS_HREDRAW | CS_VREDRAW)) Invalidate();
      }
      return;
    }
    case CM_COLORCHANGED:
      TControl::WndProc(Message);
      // The children hear of it only after the control's own handling, here and in the next two
      // cases.
      NotifyControls(CM_PARENTCOLORCHANGED);
      return;
    case CM_FONTCHANGED:
      TControl::WndProc(Message);
      NotifyControls(CM_PARENTFONTCHANGED);
      return;
    case CM_SHOWHINTCHANGED:
      TControl::WndProc(Message);
      NotifyControls(CM_PARENTSHOWHINTCHANGED);
      return;
    case CM_TEXTCHANGED:
      TControl::WndProc(Message);
      // Only a control without a parent shows its text as a window title.
      if (impl_->widget && !Parent()) impl_->widget->setWindowTitle(QString::fromStdString(Text()));
      return;
    case CM_VISIBLECHANGED:
      TControl::WndProc(Message);
      // A control that becomes visible without a window gets one now, provided its parent has one
      // to put it in.
      if (impl_->widget) impl_->widget->setVisible(Visible());
      else if (Visible() && Parent() && Parent()->HandleAllocated()) CreateHandle();
      return;
    case CM_ENABLEDCHANGED:
      TControl::WndProc(Message);
      if (impl_->widget) impl_->widget->setEnabled(Enabled());
      return;
    case CM_CTL3DCHANGED:
      NotifyControls(CM_PARENTCTL3DCHANGED);
      // The window is made anew so that CreateParams is asked again.
      RecreateWnd();
      return;
    case CM_PARENTCTL3DCHANGED:
      if (parentCtl3D_ && Parent()) {
        SetCtl3D(Parent()->Ctl3D());
        // SetCtl3D ends the following of the parent, so it is switched on again here. A changed
        // value has by then gone on to the children through CM_CTL3DCHANGED.
        parentCtl3D_ = true;
      }
      return;
    case CM_RECREATEWND: RecreateWnd(); return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case CM_CURSORCHANGED:
      if (impl_->widget) impl_->widget->FollowCursor();
      return;
    default: TControl::WndProc(Message); return;
  }
}

void TWinControl::CreateParams(TCreateParams& Params) {
  // CreateWnd passes in the stored parameters, so whatever an earlier window left there is wiped
  // first.
  Params = {};
  Params.Caption = Text();
  Params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (Visible()) Params.Style |= WS_VISIBLE;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  Params.WindowClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  // WinClassName stays empty here: the frame of a control without a window
  // is asked of CreateParams on every paint, and the class name is costly.
}

// The parameters the window was made with; without a window, those it
// would be made with now.
TCreateParams TWinControl::CurrentParams() const {
  // The stored ones match the existing window even if properties have changed since it was made.
  if (impl_->widget) return impl_->params;
  TCreateParams params;
  const_cast<TWinControl*>(this)->CreateParams(params);
  return params;
}

TRect TWinControl::ClientRect() const {
  // The frame is taken off both sides: Width 100 with a frame of 2 leaves 96, and Width 3 leaves
  // 0. The origin lies inside the frame.
  const std::int32_t frame = TWinControlAccess::NonClient(this);
  return {0, 0, std::max(Width() - 2 * frame, 0), std::max(Height() - 2 * frame, 0)};
}

std::int32_t TWinControlAccess::NonClient(const TWinControl* c) {
  if (c->impl_->widget) return NonClientExtent(c->impl_->params.Style, c->impl_->params.ExStyle);
  const TCreateParams params = c->CurrentParams();
  return NonClientExtent(params.Style, params.ExStyle);
}

// Makes the window on demand, with those of its ancestors. The result is null while the control is
// being destroyed, as CreateHandle then does nothing.
HWND TWinControl::Handle() {
  HandleNeeded();
  return impl_->widget.get();
}

bool TWinControl::HandleAllocated() const { return impl_->widget != nullptr; }

void TWinControl::HandleNeeded() {
  if (impl_->widget) return;
  if (Parent()) Parent()->HandleNeeded();
  // The parent makes the windows of its children along with its own.
  if (!impl_->widget) CreateHandle();
}

void TWinControl::CreateHandle() {
  // The first check makes repeated calls harmless, which matters because both a parent and
  // HandleNeeded may ask. The children follow after CreateWnd, since their widgets need this one
  // as Qt parent.
  if (impl_->widget || ComponentState().Contains(csDestroying)) return;
  CreateWnd();
  for (TControl* c : controls_)
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->CreateHandle();
}

void TWinControl::CreateWnd() {
  EnsureQtApplication();
  EnsureFocusTracking();
  SetControlState(ControlState() + TControlState{csCreating});
  CreateParams(impl_->params);
  if (impl_->params.WinClassName.empty()) impl_->params.WinClassName = ClassName();
  // A control without a parent goes into the host widget, if one is set.
  QWidget* parentWidget = Parent() ? Parent()->impl_->widget.get() : impl_->host.data();
  impl_->widget = std::make_unique<THostWidget>(this, parentWidget);
  THostWidget* w = impl_->widget.get();
  // Without the redraw class styles a resize repaints only what it uncovers.
  const bool redraw = impl_->params.WindowClassStyle & (CS_HREDRAW | CS_VREDRAW);
  w->setAttribute(Qt::WA_StaticContents, !redraw);
  w->setEnabled(Enabled());
  if (!Parent()) w->setWindowTitle(QString::fromStdString(Text()));
  w->FollowBounds();
  w->FollowCursor();
  SetControlState(ControlState() - TControlState{csCreating});
  impl_->paintPending = true;
  // Shown last, when the enabled state, title, bounds and cursor are in place.
  if (Visible()) w->show();
}

void TWinControl::DestroyHandle() {
  if (!impl_->widget) return;
  SetControlState(ControlState() + TControlState{csDestroyingHandle});
  // Children first: Qt would otherwise free their widgets with this one.
  for (TControl* c : controls_)
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->DestroyHandle();
  DestroyWnd();
  SetControlState(ControlState() - TControlState{csDestroyingHandle});
}

void TWinControl::DestroyWnd() {
  // Moved out first, so that HandleAllocated is already false while the widget is detached and
  // released.
  std::unique_ptr<THostWidget> w = std::move(impl_->widget);
  if (!w) return;
  w->Detach();
  const bool inEvent = w->InEvent();
  ReleaseWidget(w.release(), inEvent);
  impl_->invalid = QRegion();
}

// A widget inside one of its own events must not be deleted at once, as the event code would
// return into a freed object; deleteLater puts it off. It also leaves its old parent, which would
// otherwise free it along with itself. One caught in the middle of painting stays under its
// top-level window until then.
void ReleaseWidget(QWidget* widget, bool inEvent) {
  if (!widget) return;
  widget->hide();
  if (!inEvent) {
    delete widget;
    return;
  }
  const bool painting = widget->testAttribute(Qt::WA_WState_InPaintEvent) && !widget->isWindow();
  widget->setParent(painting ? widget->window() : nullptr);
  widget->deleteLater();
}

void TWinControl::RecreateWnd() {
  if (impl_->widget) {
    SetControlState(ControlState() + TControlState{csRecreating});
    DestroyHandle();
    CreateHandle();
    SetControlState(ControlState() - TControlState{csRecreating});
  }
  // New parameters may bring a new frame, and a control without a window
  // takes its frame from them at once: either way the client area may have
  // moved or shrunk inside the same bounds, and the control hears of it as
  // a window made anew does.
  if (ComponentState().Contains(csDestroying)) return;
  // Nothing moves or resizes; SWP_FRAMECHANGED alone makes WndProc realign. The structure lives on
  // the stack, so handlers may use the pointer only during the call.
  TWindowPos pos{Left(), Top(), Width(), Height(), SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED};
  Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<std::intptr_t>(&pos));
}

// Every control up the parent chain must be visible, and the topmost one must also have a widget
// on screen.
bool TWinControl::Showing() const {
  if (!Visible()) return false;
  if (Parent()) return Parent()->Showing();
  return impl_->widget && impl_->widget->isVisible();
}

void TWinControl::BoundsChanged() {
  if (impl_->widget) impl_->widget->FollowBounds();
  // Without a window of its own, the control has its place redrawn by the parent.
  if (Parent() && !impl_->widget) Parent()->Invalidate();
}

void TWinControl::SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

void TWinControl::SetSystemColors(const std::optional<TSystemColorTable>& value) {
  if (value == systemColors_) return;
  systemColors_ = value;
  Perform(CM_SYSCOLORCHANGE, 0, 0);
  Invalidate();
}

void TWinControl::SetParentBackground(bool value) {
  if (value == ParentBackground()) return;
  TControlStyle style = ControlStyle();
  if (value) style.Include(csParentBackground);
  else style.Exclude(csParentBackground);
  SetControlStyle(style);
  Invalidate();
}

void TWinControl::SetCtl3D(bool value) {
  // Setting the value directly ends the following of the parent, even when the value stays the
  // same.
  parentCtl3D_ = false;
  if (value == ctl3D_) return;
  ctl3D_ = value;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (value == parentCtl3D_) return;
  parentCtl3D_ = value;
  // Turning it on takes over the parent's value at once.
  if (value && Parent()) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::Invalidate() {
  // Noted even without a window, so that PaintPending also answers for a control that has none
  // yet.
  impl_->paintPending = true;
  if (!impl_->widget) return;
  impl_->invalid = impl_->widget->rect();
  impl_->widget->update();
}

void TWinControl::InvalidateRect(const TRect& Rect) { InvalidateRects({&Rect, 1}); }

// The rectangles are in client coordinates and are shifted by the frame into the widget's. With a
// frame of 2, {-5, 0, 10, 10} becomes left 0, top 2, right 12, bottom 12, so 12 by 10 pixels at
// (0, 2).
void TWinControl::InvalidateRects(std::span<const TRect> Rects) {
  QRegion region;
  for (const TRect& r : Rects) {
    if (r.IsEmpty()) continue;
    // Set before clipping: a rectangle outside the window still marks a paint as pending, an empty
    // one does not.
    impl_->paintPending = true;
    if (!impl_->widget) return;
    // Clipped to the window in 64 bits, which also keeps the numbers in Qt's.
    const std::int64_t frame = TWinControlAccess::NonClient(this);
    const QRect window = impl_->widget->rect();
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{r.Left} + frame, 0);
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{r.Top} + frame, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{r.Right} + frame, window.width());
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{r.Bottom} + frame, window.height());
    if (left >= right || top >= bottom) continue;
    region += QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top));
  }
  if (region.isEmpty()) return;
  // Qt gathers its own update region; this copy is what Update paints from.
  impl_->invalid += region;
  impl_->widget->update(region);
}

// Paints the whole window before returning, whereas Invalidate only schedules it.
void TWinControl::Repaint() {
  if (impl_->widget && impl_->widget->isVisible()) impl_->widget->repaint();
}

void TWinControl::Update() {
  // Paints at once just the area gathered so far, and does nothing when there is none.
  if (impl_->widget && impl_->widget->isVisible() && !impl_->invalid.isEmpty()) impl_->widget->repaint(impl_->invalid);
}

bool TWinControl::PaintPending() const { return impl_->paintPending; }

}  // namespace orbimeter
