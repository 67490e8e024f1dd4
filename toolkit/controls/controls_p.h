// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: the Qt widget that is a windowed control's window,
// and the parts of TWinControl that need Qt.
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "toolkit/controls/controls.h"
#include "toolkit/core/event_depth.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/dc_p.h"
#include "toolkit/graphics/qt_application_p.h"

class QPainter;

namespace orbimeter {

// A Qt widget that knows whether it is inside one of its own events, so that
// a handler which destroys the control's window does not delete the widget
// under the event that is still running (ReleaseWidget). The event that
// deletes the widget is not counted: nothing is left to count it down.
template <class W>
class TEventCounted : public W {
 public:
  using W::W;
  bool InEvent() const { return depth_.Inside(); }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::DeferredDelete) return W::event(e);
    const auto inside = depth_.Enter();
    return W::event(e);
  }
  // Events that reach the widget elsewhere than event() (a scroll area's
  // viewport's).
  template <class F>
  bool Counted(F&& call) {
    const auto inside = depth_.Enter();
    return call();
  }

 private:
  TEventDepth depth_;
};

// The one way a window, or a Qt widget placed in one, goes: at once; or,
// while it is still inside one of its own events (a click handler that
// recreates the window), hidden and out of its parent until the event loop
// next comes round. Inside its paint it stays, hidden, in the window that Qt
// is painting, which Qt still expects to find it in.
void ReleaseWidget(QWidget* widget, bool inEvent);

// The window of one TWinControl. It owns nothing of the control: it turns
// Qt's events into the control's messages and paints through the control.
class THostWidget final : public TEventCounted<QWidget> {
 public:
  THostWidget(TWinControl* control, QWidget* parent);
  ~THostWidget() override;

  TWinControl* Control() const { return control_; }
  // The control lets go of this widget; events that still arrive are dropped.
  void Detach();
  // The control no longer has this child (removed or destroyed).
  void ForgetControl(const TControl* control);
  // Copies of the off-screen image to the widget so far.
  int CopyCount() const { return copies_; }
  void CountCopy() { ++copies_; }
  // Moves the widget to the control's bounds; the resulting resize and move
  // events are not taken for the user's.
  void FollowBounds();
  void FollowCursor();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void SendMouse(QMouseEvent* e, bool press, bool dbl);
  TControl* ControlAt(QPoint clientPos) const;
  void SetHover(TControl* control);
  void TakeUserGeometry();

  TWinControl* control_;
  int copies_ = 0;
  bool following_ = false;
  QRect requested_;              // the geometry last asked of Qt
  bool clamped_ = false;         // the bounds did not fit Qt and were clamped
  TControl* capture_ = nullptr;  // a graphic child that took a button press
  TControl* hover_ = nullptr;    // the graphic child under the mouse
  std::string paintFailure_;     // what the last paint threw, once logged
};

struct TWinControlPrivate {
  std::unique_ptr<THostWidget> widget;
  QPointer<QWidget> host;  // a foreign parent widget for a parentless control
  TCreateParams params;    // as the window was created with
  QRegion invalid;         // what Invalidate and InvalidateRect asked for (widget coordinates)
  bool paintPending = false;
};

// The paint path shared by the window, PaintTo and the benchmarks.
struct TWinControlAccess {
  static TWinControlPrivate& Impl(TWinControl* c) { return *c->impl_; }
  // Paints the window (border and client area) onto painter, whose origin
  // is the window's top-left corner. exposed: the part that needs it; the
  // client area is rendered within its bounding rectangle only, off screen,
  // and copied from there. Whether the client area was copied onto the
  // painter.
  static bool PaintWindowOnto(TWinControl* c, QPainter& painter, const QRegion& exposed);
  // Erase, then WM_PAINT, into dc (logical coordinates: the client's).
  static void RenderClient(TWinControl* c, TDeviceContext& dc);
  static std::int32_t NonClient(const TWinControl* c);
  // The window's parameters, or those it would be made with now.
  static TCreateParams Params(TWinControl* c);
  static bool PaintsAtPixelRatio(TWinControl* c) { return c->PaintsAtPixelRatio(); }
  // Qt deleted the window (its foreign parent went): the control lets go of
  // it without deleting it again.
  static void ForgetWindow(TWinControl* c);
  // Makes the window anew where it now belongs.
  static void Rehost(TWinControl* c);
};

// Draws the frame that the window styles put around the client area inside
// bounds (widget or device coordinates).
void DrawNonClientFrame(QPainter& painter, const QRect& bounds, std::uint32_t style, std::uint32_t exStyle);

// The window's widget, null without one.
QWidget* WidgetOf(TWinControl* control);
// For tests: what the window shows, rendered by Qt with its children.
QImage GrabWindow(TWinControl* control);
// For tests: the window's pixels as the last paints left them in the
// backing store of its top-level window (RGB32, device pixels), with nothing
// rendered anew; null where the platform keeps no image.
QImage ShownImage(TWinControl* control);

}  // namespace orbimeter
