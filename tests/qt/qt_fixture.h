// SPDX-License-Identifier: MIT
#pragma once
// What the widget's tests share: waiting for the event loop, and reading
// what a window shows.
#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "tests/event_wait.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/types.h"

namespace orbimeter {

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

inline QColor AsQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The pixels of a widget as it shows inside its window.
inline QImage Shown(QWidget* widget) {
  const QImage window = widget->window()->grab().toImage();
  const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
  return window.copy(QRect(at, widget->size()));
}

}  // namespace orbimeter
