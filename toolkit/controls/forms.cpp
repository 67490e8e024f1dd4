// SPDX-License-Identifier: MIT
// Forms: top-level windows, their placement, border kinds and modal loop.
#include "toolkit/controls/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms_p.h"
#include "toolkit/controls/modal_seam_p.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/rounding.h"

namespace orbimeter {

namespace {

// bsNone is left out: a frameless form keeps no size limits, just like the sizeable kinds.
bool FixedSize(TFormBorderStyle style) { return style == bsSingle || style == bsDialog || style == bsToolWindow; }

// bsSingle has no case of its own and gets the plain window flags of the default; what sets it
// apart from bsSizeable is the fixed size that FixedSize asks for.
Qt::WindowFlags WindowFlagsOf(TFormBorderStyle style) {
  switch (style) {
    case bsNone: return Qt::Window | Qt::FramelessWindowHint;
    case bsDialog:
      // CustomizeWindowHint turns off Qt's default decorations, so the window has just the ones
      // listed here and no minimise or maximise button.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    case bsToolWindow:
    case bsSizeToolWin: return Qt::Tool;
    default: return Qt::Window;
  }
}

// Offers Key to the controls inside parent, depth first, until one acts on it.
bool OfferDialogKey(TWinControl* parent, std::intptr_t key) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // Skipping a control skips everything inside it too, so a default button on a hidden panel
    // does not answer Enter.
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->Perform(CM_DIALOGKEY, key, 0)) return true;
    if (auto* win = dynamic_cast<TWinControl*>(c); win && OfferDialogKey(win, key)) return true;
  }
  return false;
}

}  // namespace

// Sees the form window's events before the window does: the close button
// (which must go through Close, so that a modal form answers mrCancel and the
// main form ends the program) and the dialog keys that no child took.
struct TFormPrivate final : QObject {
  explicit TFormPrivate(TForm* form) : form(form) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Close) {
      DispatchEvent(form, [this] { form->Close(); });
      // Without ignore, Qt would hide the window itself, behind the back of the form's own Visible
      // state.
      e->ignore();
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      std::intptr_t vk = 0;
      if (key == Qt::Key_Return || key == Qt::Key_Enter) vk = VK_RETURN;
      else if (key == Qt::Key_Escape) vk = VK_ESCAPE;
      // Any other key goes on to the window untouched.
      if (vk == 0) return false;
      bool taken = false;
      // Perform ends in TForm::WndProc, which offers the key to the children. If a handler throws,
      // DispatchEvent reports it and taken stays false, so the key goes on to the window.
      DispatchEvent(form, [&] { taken = form->Perform(CM_DIALOGKEY, vk, 0) != 0; });
      return taken;
    }
    return QObject::eventFilter(watched, e);
  }

  TForm* form;
  // Points at a local of ShowModal, so EndModal must clear it before that call returns.
  TApplication::TLoop* modalLoop = nullptr;  // inside ShowModal
};

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), impl_(std::make_unique<TFormPrivate>(this)) {
  auto* app = dynamic_cast<TApplication*>(AOwner);
  application_ = app ? app : &TApplication::Instance();
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  SetColor(clBtnFace);
}

TForm::~TForm() {
  Destroying();
  // The window goes first, while the filter that watches it still exists.
  DestroyHandle();
}

void TForm::AfterConstruction() {
  if (created_) return;
  // Set before the event runs: an OnCreate that shows the form comes back here through Showing and
  // must not start OnCreate again.
  created_ = true;
  DoCreate();
}

void TForm::DoCreate() { OnCreate(this); }
void TForm::DoShow() { OnShow(this); }

void TForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_VISIBLECHANGED:
      if (Message.WParam) {
        // OnCreate, placement and OnShow come before the base class handles the change. The focus
        // comes last, because FocusActiveControl does nothing without a window.
        Showing();
        TWinControl::WndProc(Message);
        HandleNeeded();
        FocusActiveControl();
      } else {
        TWinControl::WndProc(Message);
        Hidden();
      }
      return;
    case CM_DIALOGKEY: Message.Result = OfferDialogKey(this, Message.WParam) ? 1 : 0; return;
    default: TWinControl::WndProc(Message); return;
  }
}

void TForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style &= ~WS_CHILD;
}

void TForm::CreateWnd() {
  TWinControl::CreateWnd();
  // The filter and the window flags belong to the widget, not the form, so each new window needs
  // them again.
  WidgetOf(this)->installEventFilter(impl_.get());
  ApplyWindowKind();
}

void TForm::ApplyWindowKind() {
  QWidget* w = WidgetOf(this);
  // Without a window the style is just remembered; CreateWnd applies it later.
  if (!w) return;
  const Qt::WindowFlags flags = WindowFlagsOf(borderStyle_);
  if (w->windowFlags() != flags) {
    // Qt hides a window whose kind changes.
    const bool shown = w->isVisible();
    w->setWindowFlags(flags);
    if (shown) w->show();
  }
  if (FixedSize(borderStyle_)) {
    w->setFixedSize(std::min(Width(), QWIDGETSIZE_MAX), std::min(Height(), QWIDGETSIZE_MAX));
  } else {
    // Lifts the limits that setFixedSize left behind when the style was a fixed one before.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TForm::BoundsChanged() {
  // A fixed size would hold the window at its old size.
  if (QWidget* w = WidgetOf(this); w && FixedSize(borderStyle_))
    w->setFixedSize(std::min(Width(), QWIDGETSIZE_MAX), std::min(Height(), QWIDGETSIZE_MAX));
  TWinControl::BoundsChanged();
}

void TForm::SetClientWidth(std::int32_t value) {
  // Width less ClientWidth is what the frame takes. With a width of 320 and a client width of 312,
  // asking for 400 gives 408. The sum is made in 64 bits so that it cannot overflow before it is
  // saturated.
  SetWidth(SaturateInt32(std::int64_t{value} + Width() - ClientWidth()));
}

void TForm::SetClientHeight(std::int32_t value) {
  SetHeight(SaturateInt32(std::int64_t{value} + Height() - ClientHeight()));
}

void TForm::SetPosition(TPosition value) {
  if (value > poOwnerFormCenter) value = poDesigned;
  // Only stored: a visible form does not move until it is shown again.
  position_ = value;
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  if (value > bsSizeToolWin) value = bsSizeable;
  if (value == borderStyle_) return;
  borderStyle_ = value;
  ApplyWindowKind();
}

void TForm::SetActiveControl(TWinControl* value) {
  if (value == activeControl_) return;
  if (value && (value == this || !ContainsControl(value)))
    throw EInvalidOperation("Cannot focus a control that is not on the form");
  if (activeControl_) RemoveFreeNotification(activeControl_);
  activeControl_ = value;
  if (value) FreeNotification(value);
  FocusActiveControl();
}

void TForm::FocusActiveControl() {
  // A control that cannot take the focus yet remains the ActiveControl and is tried again when the
  // form next shows.
  if (!activeControl_ || !HandleAllocated() || !activeControl_->Showing() || !activeControl_->Enabled()) return;
  static_cast<QWidget*>(activeControl_->Handle())->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  // Neither pointer owns its control, so both must be dropped when it goes.
  if (Operation == opRemove && AComponent == activeControl_) activeControl_ = nullptr;
  if (Operation == opRemove && AComponent == focusedControl_) focusedControl_ = nullptr;
}

// Centring keeps the top-left corner on the screen, so that the caption
// stays within reach when the form is larger than what it is centred on.
void TForm::PlaceOnScreen() {
  if (ComponentState().Contains(csDesigning)) return;
  TForm* over = nullptr;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter: break;
    case poMainFormCenter: over = application_->MainForm(); break;
    case poOwnerFormCenter:
      over = dynamic_cast<TForm*>(Owner());
      // An owner that is no form, such as the application, falls back to the main form; without a
      // main form the screen is used.
      if (!over) over = application_->MainForm();
      break;
    default: return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // QRect::right() is the last pixel inside, while TRect's right edge lies one past it, hence left
  // plus width.
  TRect ref{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
  if (over && over != this) ref = over->BoundsRect();
  // On a 1920 pixel wide area starting at 0, a form 320 wide lands at 800; one 2000 wide would
  // land at -40 and is moved to 0 below.
  std::int64_t x = ref.Left + (ref.Width() - Width()) / 2;
  std::int64_t y = ref.Top + (ref.Height() - Height()) / 2;
  x = std::max<std::int64_t>(x, area.left());
  y = std::max<std::int64_t>(y, area.top());
  SetBounds(SaturateInt32(x), SaturateInt32(y), Width(), Height());
}

void TForm::Showing() {
  // OnCreate may still change the size or Position, so it precedes the placement; OnShow follows
  // it and can move the form again.
  AfterConstruction();
  PlaceOnScreen();
  DoShow();
}

void TForm::Hidden() {
  if (!modal_) return;
  // A result set before the form was hidden is kept.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  if (impl_->modalLoop) impl_->modalLoop->loop.quit();
}

void TForm::SetModalResult(TModalResult value) {
  modalResult_ = value;
  if (modal_ && value != mrNone && impl_->modalLoop) impl_->modalLoop->loop.quit();
}

void TForm::Close() {
  if (modal_) {
    // The form is not hidden here; EndModal does that once the loop has returned.
    SetModalResult(mrCancel);
    return;
  }
  if (application_->MainForm() == this) application_->Terminate();
  Hide();
}

TModalResult TForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  AfterConstruction();
  // Comes after OnCreate, so a result set there does not count.
  modalResult_ = mrNone;
  // Made while hidden: Qt takes the modality only from a window not shown yet.
  HandleNeeded();
  WidgetOf(this)->setWindowModality(Qt::ApplicationModal);
  modal_ = true;
  TApplication::TLoop loop;
  application_->PushLoop(&loop);
  impl_->modalLoop = &loop;
  TModalFormOffer offer(this);
  try {
    Show();
    // OnShow may already have set a result, hidden the form or terminated the application.
    // Quitting a loop that has not started has no effect, so exec would then wait for an end that
    // had already come.
    if (modalResult_ == mrNone && Visible() && !application_->Terminated()) loop.loop.exec();
  } catch (...) {
    EndModal();
    throw;
  }
  EndModal();
  // Read after EndModal, which turns a missing result into mrCancel.
  return modalResult_;
}

void TForm::EndModal() {
  // The loop is popped before the pointer is cleared, and the pointer is cleared before Hide, so
  // that Hidden does not quit a loop that is over.
  application_->PopLoop(impl_->modalLoop);
  impl_->modalLoop = nullptr;
  Hide();
  modal_ = false;
  // Otherwise a later plain Show would block the other windows.
  if (QWidget* w = WidgetOf(this)) w->setWindowModality(Qt::NonModal);
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
}

}  // namespace orbimeter
