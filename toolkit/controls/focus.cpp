// SPDX-License-Identifier: MIT
// The focus: which control holds it, the tab order that Tab follows, the
// enter and exit events, and access keys pressed with Alt.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/focus_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// The control whose window holds the widget (or is it).
TWinControl* ControlOfWidget(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* host = dynamic_cast<THostWidget*>(w)) return host->Control();
  return nullptr;
}

// Appends the controls inside parent in tab order, each before its own.
void AppendTabOrder(TWinControl* parent, std::vector<TWinControl*>& out) {
  for (TWinControl* c : parent->TabList()) {
    out.push_back(c);
    AppendTabOrder(c, out);
  }
}

// Offers an access key to the controls inside parent, depth first.
bool OfferDialogChar(TWinControl* parent, std::intptr_t key) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->Perform(CM_DIALOGCHAR, key, 0)) return true;
    if (auto* win = dynamic_cast<TWinControl*>(c); win && OfferDialogChar(win, key)) return true;
  }
  return false;
}

// A form that is taking down its windows hears nothing of the focus that
// Qt moves about meanwhile.
TForm* LiveFormOf(TWinControl* c) {
  TForm* form = c ? GetParentForm(c) : nullptr;
  if (!form || form->ComponentState().Contains(csDestroying) || form->ControlState().Contains(csDestroyingHandle) ||
      c->ComponentState().Contains(csDestroying))
    return nullptr;
  return form;
}

// Watches the whole application: where the focus goes, Tab and Shift+Tab,
// and Alt with a key.
class TFocusTracker final : public QObject {
 public:
  explicit TFocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
      TWinControl* c = ControlOfWidget(now);
      if (TForm* form = LiveFormOf(c); form && form != c) DispatchEvent(form, [&] { form->FocusMoved(c); });
    });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    TWinControl* c = ControlOfWidget(static_cast<QWidget*>(watched));
    TForm* form = LiveFormOf(c);
    if (!form) return false;
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    bool taken = false;
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
      // The form's tab order, not Qt's chain of widgets.
      const bool forward = k->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
      DispatchEvent(form, [&] { form->SelectNext(c == form ? form->ActiveControl() : c, forward, true); });
      return true;
    }
    const bool letterOrDigit =
        (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
    if (!letterOrDigit || (mods & ~Qt::ShiftModifier) != Qt::AltModifier) return false;
    DispatchEvent(form, [&] { taken = OfferDialogChar(form, k->key()); });
    return taken;
  }
};

}  // namespace

// A child of Qt's application: it goes with a program's own application,
// and an application made after that one gets a tracker of its own.
void EnsureFocusTracking() {
  static QPointer<TFocusTracker> tracker;
  if (!tracker) tracker = new TFocusTracker(qApp);
}

TWinControl* FocusedControl() { return ControlOfWidget(QApplication::focusWidget()); }

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

// The focus within the control's window: the control keeps it while another
// window is active, as it gets it back when its own window is again.
bool TWinControl::Focused() const {
  QWidget* w = TWinControlAccess::Impl(const_cast<TWinControl*>(this)).widget.get();
  return w && ControlOfWidget(w->window()->focusWidget()) == this;
}

void TWinControl::SetFocus() {
  TForm* form = GetParentForm(this);
  if (!CanFocus() || (form && !form->Visible())) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  HWND w = Handle();
  // A window that is not the active one keeps the focus for when it is.
  w->window()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  if (form && form != this) form->FocusMoved(this);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (ComponentState().Contains(csLoading)) {
    readTabOrder_ = std::max(value, 0);
    return;
  }
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  const auto place = static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
}

// The places read from a form file are applied lowest first, each one as
// the setter would: children read as 0, 1, 2 … end in that order whatever
// the order they were made in.
void TWinControl::FixupTabList() {
  std::vector<TWinControl*> read;
  for (TWinControl* c : tabList_)
    if (c->readTabOrder_ >= 0) read.push_back(c);
  std::stable_sort(read.begin(), read.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->readTabOrder_ < b->readTabOrder_; });
  for (TWinControl* c : read) {
    const int place = c->readTabOrder_;
    c->readTabOrder_ = -1;
    auto it = std::find(tabList_.begin(), tabList_.end(), c);
    tabList_.erase(it);
    const auto at = static_cast<std::size_t>(std::min(place, static_cast<int>(tabList_.size())));
    tabList_.insert(tabList_.begin() + static_cast<std::ptrdiff_t>(at), c);
  }
}

void TWinControl::DoEnter() { OnEnter(this); }
void TWinControl::DoExit() { OnExit(this); }

TWinControl* TForm::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  std::vector<TWinControl*> order;
  AppendTabOrder(this, order);
  if (order.empty()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  auto it = std::find(order.begin(), order.end(), CurControl);
  // From nowhere, forward starts at the first control and backward at the last.
  std::ptrdiff_t start = it == order.end() ? (GoForward ? n - 1 : 0) : it - order.begin();
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t i = ((start + (GoForward ? step : -step)) % n + n) % n;
    TWinControl* c = order[static_cast<std::size_t>(i)];
    if (c == CurControl && it != order.end()) break;
    if (!c->CanFocus() || (CheckTabStop && !c->TabStop())) continue;
    return c;
  }
  return nullptr;
}

void TForm::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop)) next->SetFocus();
}

void TForm::FocusMoved(TWinControl* Control) {
  if (Control == focusedControl_ || Control == this) return;
  TWinControl* previous = focusedControl_;
  focusedControl_ = Control;
  if (Control) FreeNotification(Control);
  if (Control && Control != activeControl_) {
    if (activeControl_) RemoveFreeNotification(activeControl_);
    activeControl_ = Control;
  }
  if (previous) previous->Perform(CM_EXIT, 0, 0);
  if (Control) Control->Perform(CM_ENTER, 0, 0);
}

}  // namespace orbimeter
