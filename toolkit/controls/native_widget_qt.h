// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: the controls that the Qt style draws (a page
// control's tabs, a list view) keep a Qt widget of their own inside their
// window, over its whole client area. The window stays the toolkit's: it
// follows the control's bounds, visibility and enabled state as for any
// other control, and the Qt widget inside follows the window.
#include <QEvent>
#include <QWidget>

#include "toolkit/controls/controls.h"
#include "toolkit/graphics/color_qt.h"

namespace orbimeter {

// A Qt widget that knows whether it is inside one of its own events, so that
// a handler which destroys the control's window does not delete the widget
// under the event that is still running.
template <class W>
class TNativeWidget : public W {
 public:
  using W::W;
  bool InEvent() const { return depth_ > 0; }

 protected:
  bool event(QEvent* e) override {
    ++depth_;
    const bool handled = W::event(e);
    --depth_;
    return handled;
  }
  // Events of a scroll area's viewport arrive here rather than at event().
  template <class E>
  bool Counted(E&& call) {
    ++depth_;
    const bool handled = call();
    --depth_;
    return handled;
  }

  int depth_ = 0;
};

// Puts widget into control's window (made when there is none), filling its
// client area now and whenever the window changes size.
void EmbedNativeWidget(TWinControl* control, QWidget* widget);

// Deletes a widget that EmbedNativeWidget placed: at once, or when the event
// loop next comes round if it is still inside one of its own events.
void ReleaseNativeWidget(QWidget* widget, bool inEvent);

}  // namespace orbimeter
