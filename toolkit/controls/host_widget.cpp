// SPDX-License-Identifier: MIT
// The window of a windowed control: Qt's events in, the control's messages out.
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/foreign_host_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Qt's limits: QWIDGETSIZE_MAX for a child. A top-level window gets a
// backing store of its full size, so it stays within a large screen's.
constexpr int kMaxChildExtent = QWIDGETSIZE_MAX;
constexpr int kMaxWindowExtent = 8192;
constexpr std::int64_t kMaxPosition = std::int64_t{1} << 24;

int ClampPos(std::int64_t v) { return static_cast<int>(std::clamp(v, -kMaxPosition, kMaxPosition)); }

std::intptr_t KeysOf(const QMouseEvent* e) {
  std::intptr_t keys = 0;
  if (e->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (e->buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  if (e->modifiers() & Qt::AltModifier) keys |= MK_ALT;
  return keys;
}

// The message for a button: down, up, double click (in that order of base).
std::uint32_t ButtonMessage(Qt::MouseButton button, int kind) {
  switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + kind;
    case Qt::RightButton: return WM_RBUTTONDOWN + kind;
    case Qt::MiddleButton: return WM_MBUTTONDOWN + kind;
    default: return 0;
  }
}

}  // namespace

Qt::CursorShape CursorShapeOf(TCursor cursor) {
  switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

THostWidget::THostWidget(TWinControl* control, QWidget* parent) : TEventCounted(parent), control_(control) {
  // The control paints every pixel of its window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

// The control deletes its window after Detach; a window that still has its
// control is being deleted by Qt, with a foreign parent widget.
THostWidget::~THostWidget() {
  if (control_) TWinControlAccess::ForgetWindow(control_);
}

void THostWidget::Detach() {
  control_ = nullptr;
  capture_ = hover_ = nullptr;
}

void THostWidget::ForgetControl(const TControl* control) {
  if (capture_ == control) capture_ = nullptr;
  if (hover_ == control) hover_ = nullptr;
}

void THostWidget::FollowBounds() {
  if (!control_) return;
  std::int64_t x = control_->Left(), y = control_->Top();
  int maxExtent = kMaxWindowExtent;
  if (TWinControl* parent = control_->Parent()) {
    const std::int32_t frame = TWinControlAccess::NonClient(parent);
    x += frame;
    y += frame;
    maxExtent = kMaxChildExtent;
  } else if (parentWidget()) {
    maxExtent = kMaxChildExtent;  // inside a foreign widget
  }
  requested_ =
      QRect(ClampPos(x), ClampPos(y), std::min(control_->Width(), maxExtent), std::min(control_->Height(), maxExtent));
  clamped_ = requested_.x() != x || requested_.y() != y || requested_.width() != control_->Width() ||
             requested_.height() != control_->Height();
  following_ = true;
  setGeometry(requested_);
  following_ = false;
}

void THostWidget::FollowCursor() {
  if (control_) setCursor(CursorShapeOf(control_->Cursor()));
}

void THostWidget::paintEvent(QPaintEvent* e) {
  if (!control_) return;
  // No box may open here: what a paint throws is logged instead.
  try {
    QPainter painter(this);
    if (TWinControlAccess::PaintWindowOnto(control_, painter, e->region())) CountCopy();
    paintFailure_.clear();
  } catch (...) {
    Application->HandlePaintException(control_, paintFailure_);
  }
}

// Only a top-level window is moved or sized by someone else (the user,
// through the window manager); the control takes the new bounds. What the
// platform reports of our own request, late, is not such a change; nor is
// its answer to bounds that had to be clamped.
void THostWidget::TakeUserGeometry() {
  if (!control_ || following_ || parentWidget() || clamped_) return;
  const QRect g = geometry();
  if (g == requested_) return;
  if (g.x() != control_->Left() || g.y() != control_->Top() || g.width() != control_->Width() ||
      g.height() != control_->Height())
    control_->SetBounds(g.x(), g.y(), g.width(), g.height());
}

void THostWidget::resizeEvent(QResizeEvent* e) {
  if (e->spontaneous()) DispatchEvent(control_, [this] { TakeUserGeometry(); });
}

void THostWidget::moveEvent(QMoveEvent* e) {
  if (e->spontaneous()) DispatchEvent(control_, [this] { TakeUserGeometry(); });
}

void THostWidget::enterEvent(QEnterEvent*) {
  if (control_) DispatchEvent(control_, [this] { control_->Perform(CM_MOUSEENTER, 0, 0); });
}

void THostWidget::leaveEvent(QEvent*) {
  DispatchEvent(control_, [this] {
    SetHover(nullptr);
    if (control_) control_->Perform(CM_MOUSELEAVE, 0, 0);
  });
}

// The graphic child under a client point, topmost first; else the control.
TControl* THostWidget::ControlAt(QPoint clientPos) const {
  for (int i = control_->ControlCount(); i-- > 0;) {
    TControl* c = control_->Controls(i);
    if (dynamic_cast<TWinControl*>(c) || !c->Visible() || !c->Enabled()) continue;
    const TRect r = c->BoundsRect();
    if (clientPos.x() >= r.Left && clientPos.x() < r.Right && clientPos.y() >= r.Top && clientPos.y() < r.Bottom)
      return c;
  }
  return control_;
}

void THostWidget::SetHover(TControl* control) {
  if (control == hover_) return;
  TControl* old = hover_;
  hover_ = control;
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  if (control && control_) control->Perform(CM_MOUSEENTER, 0, 0);
}

void THostWidget::SendMouse(QMouseEvent* e, bool press, bool dbl) {
  if (!control_) return;
  const std::int32_t frame = TWinControlAccess::NonClient(control_);
  const QPoint pos = e->position().toPoint() - QPoint(frame, frame);
  TControl* target = capture_ ? capture_ : ControlAt(pos);
  std::uint32_t msg = WM_MOUSEMOVE;
  if (e->type() == QEvent::MouseMove) {
    SetHover(target == control_ ? nullptr : target);
  } else {
    if (press) capture_ = target == control_ ? nullptr : target;
    if (dbl && !(TWinControlAccess::Params(control_).WindowClassStyle & CS_DBLCLKS)) dbl = false;
    msg = ButtonMessage(e->button(), press ? (dbl ? 2 : 0) : 1);
    if (!press && e->buttons() == Qt::NoButton) capture_ = nullptr;
    if (msg == 0) return;
  }
  QPoint local = pos;
  if (target != control_) local -= QPoint(target->Left(), target->Top());
  target->Perform(msg, KeysOf(e), MakeMouseLParam(local.x(), local.y()));
}

// What a handler throws goes to the application, never back into Qt.
void THostWidget::mousePressEvent(QMouseEvent* e) {
  DispatchEvent(control_, [=, this] { SendMouse(e, true, false); });
}
void THostWidget::mouseReleaseEvent(QMouseEvent* e) {
  DispatchEvent(control_, [=, this] { SendMouse(e, false, false); });
}
void THostWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  DispatchEvent(control_, [=, this] { SendMouse(e, true, true); });
}
void THostWidget::mouseMoveEvent(QMouseEvent* e) {
  DispatchEvent(control_, [=, this] { SendMouse(e, false, false); });
}

void THostWidget::closeEvent(QCloseEvent* e) {
  if (control_ && !parentWidget()) DispatchEvent(control_, [this] { control_->Hide(); });
  e->accept();
}

QWidget* WidgetOf(TWinControl* control) { return TWinControlAccess::Impl(control).widget.get(); }

QImage GrabWindow(TWinControl* control) {
  QWidget* w = WidgetOf(control);
  return w ? w->grab().toImage() : QImage();
}

QImage ShownImage(TWinControl* control) {
  QWidget* w = WidgetOf(control);
  QBackingStore* store = w ? w->window()->backingStore() : nullptr;
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return QImage();
  // The store holds device pixels: the window's part of them.
  const auto* image = static_cast<QImage*>(device);
  const double ratio = image->devicePixelRatio();
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  const int left = ScaledPixels(at.x(), ratio), top = ScaledPixels(at.y(), ratio);
  const QRect part(left, top, ScaledPixels(at.x() + w->width(), ratio) - left,
                   ScaledPixels(at.y() + w->height(), ratio) - top);
  QImage shown = image->copy(part).convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  return shown;
}

}  // namespace orbimeter
