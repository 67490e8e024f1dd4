// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: how a control's window holds one of Qt's own
// widgets, for the standard controls (TWidgetControl) and for the page
// control and list view, which keep theirs beside other state. The window
// stays the toolkit's: it follows the control's bounds, visibility and
// enabled state as for any other control, and the widget inside follows the
// window over its client area. A widget that a control deletes itself is
// one of Qt's counted (TEventCounted) and goes by ReleaseWidget.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/widget_control.h"
#include "toolkit/graphics/color_p.h"

class QStyle;

namespace orbimeter {

struct TWidgetHolder {
  // Qt owns the widget (the host window is its parent); this only watches it.
  QPointer<QWidget> widget;
};

inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

// Puts widget into control's window (made when there is none), over its
// client area now and whenever the window changes size; the caller shows it.
void EmbedWidget(TWinControl* control, QWidget* widget);
// Lays widget over the client area of host, control's window.
void FitToClient(QWidget* host, TWinControl* control, QWidget* widget);

// The application's style with the mark of a check box or radio button 13
// pixels square and its label 4 pixels after it, as classic layouts are
// measured; the application's own style draws a wider mark with the label
// further off, and clips captions in their stored widths.
QStyle* IndicatorLabelStyle();

// The control whose window host is, null once the control has let go of it.
TWinControl* ControlOfHost(QWidget* host);

}  // namespace orbimeter
