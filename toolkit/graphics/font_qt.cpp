#include "toolkit/graphics/font_qt.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

#include "toolkit/graphics/qt_application.h"

QFont ToQFont(const TFont& Font) {
  EnsureQtApplication();  // Qt measures text only inside a GUI application
  QFont f(QString::fromStdString(Font.Name()));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(Font.Style().Contains(fsBold));
  f.setItalic(Font.Style().Contains(fsItalic));
  f.setUnderline(Font.Style().Contains(fsUnderline));
  f.setStrikeOut(Font.Style().Contains(fsStrikeOut));
  constexpr std::int64_t kLargest = 4096;
  const std::int64_t height = Font.Height();
  if (height < 0) {
    f.setPixelSize(static_cast<int>(std::min(-height, kLargest)));
  } else if (height > 0) {
    // A positive height is the whole cell: scale the character height so
    // that ascent plus descent comes to it.
    f.setPixelSize(100);
    const QFontMetrics probe(f);
    const int cell = std::max(probe.ascent() + probe.descent(), 1);
    f.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(height * 100 / cell, 1, kLargest)));
  } else {
    f.setPixelSize(13);
  }
  return f;
}
