// SPDX-License-Identifier: MIT
#include "toolkit/graphics/font_p.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

#include "toolkit/graphics/qt_application_p.h"

namespace orbimeter {

namespace {

// The classic dialog families are unknown to fontconfig, which would draw
// them in its wide default face and clip the captions laid out for them.
// Liberation Sans has Arial's metrics, and the anti-aliased service falls
// back to Arial for them too.
void SubstituteDialogFamilies() {
  static const bool substituted = [] {
    for (const char* family : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
      QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Sans"));
    return true;
  }();
  static_cast<void>(substituted);
}

}  // namespace

QFont ToQFont(const TFont& Font) {
  EnsureQtApplication();  // Qt measures text only inside a GUI application
  SubstituteDialogFamilies();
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

}  // namespace orbimeter
