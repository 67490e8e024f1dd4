// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: what the standard controls share about their Qt
// widgets.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "toolkit/controls/widget_control.h"
#include "toolkit/graphics/color_qt.h"

class QStyle;

namespace orbimeter {

struct TWidgetHolder {
  // Qt owns the widget (the host window is its parent); this only watches it.
  QPointer<QWidget> widget;
};

inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

// The application's style with the mark of a check box or radio button 13
// pixels square and its label 4 pixels after it, as classic layouts are
// measured; the application's own style draws a wider mark with the label
// further off, and clips captions in their stored widths.
QStyle* IndicatorLabelStyle();

// The control whose window host is, null once the control has let go of it.
TWinControl* ControlOfHost(QWidget* host);

}  // namespace orbimeter
