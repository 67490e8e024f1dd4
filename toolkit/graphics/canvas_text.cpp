// SPDX-License-Identifier: MIT
// Text on a canvas: its font in Qt's terms, kept while it stays the same,
// and each label's glyphs laid out once.
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "toolkit/graphics/canvas_p.h"
#include "toolkit/graphics/color_p.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

const QFont& FontOf(TCanvasCache& cache, const TFont& font) {
  if (cache.valid) return cache.font;
  QFont f = ToQFont(font);
  // The canvas draws aliased, as the classic one does.
  f.setStyleStrategy(QFont::NoAntialias);
  if (!(f == cache.font)) {
    cache.widths.clear();
    cache.layouts.clear();
  }
  cache.font = f;
  const QFontMetrics metrics(f);
  cache.ascent = metrics.ascent();
  cache.descent = metrics.descent();
  cache.valid = true;
  return cache.font;
}

// A grapheme cluster of a thousand combining marks shows no more than its
// first few: the marks pile up far outside the line. But the shaper's cost
// grows with the square of a cluster's length, so a caption of nothing but
// marks could take minutes. Clusters are cut to this many UTF-16 units,
// which leaves room for the 30 marks in a row that Unicode's stream-safe
// text allows.
constexpr qsizetype kMostClusterUnits = 32;

QString ShapeableText(const std::string& Text) {
  const QString text = QString::fromStdString(Text);
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  QString cut;
  qsizetype start = 0;
  bool anyCut = false;
  for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
    qsizetype keep = std::min(end - start, kMostClusterUnits);
    if (keep < end - start) {
      if (!anyCut) cut = text.first(start);
      anyCut = true;
      if (text[start + keep - 1].isHighSurrogate()) --keep;  // never half a character
    }
    if (anyCut) cut += QStringView(text).sliced(start, keep);
    start = end;
  }
  return anyCut ? cut : text;
}

// Draws the text with its baseline at (X, Baseline) as drawText does, from
// glyphs laid out once per font and text: a scale draws the same labels
// render after render, and shaping them costs more than drawing. Text that
// runs right to left or is decorated goes through drawText itself.
void DrawLaidOutText(QPainter& painter, TCanvasCache& cache, qreal X, qreal Baseline, const std::string& Text) {
  constexpr std::size_t kMostLayouts = 512;
  const QFont& font = cache.font;
  auto known = cache.layouts.find(Text);
  if (known == cache.layouts.end()) {
    const QString text = ShapeableText(Text);
    if (text.isRightToLeft() || font.underline() || font.overline() || font.strikeOut()) {
      painter.drawText(QPointF(X, Baseline), text);
      return;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (cache.layouts.size() >= kMostLayouts) cache.layouts.clear();
    known = cache.layouts.emplace(Text, std::pair{layout.glyphRuns(), line.isValid() ? line.ascent() : 0}).first;
  }
  for (const QGlyphRun& run : known->second.first)
    painter.drawGlyphRun(QPointF(X, Baseline - known->second.second), run);
}

}  // namespace

std::int32_t FontPixelSize(const TFont& Font) { return ToQFont(Font).pixelSize(); }

void TCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
  const TTarget t = TargetOf(RequireHandle());
  const std::int32_t width = TextWidth(Text);
  if (t && !Text.empty()) {
    Changing();
    const QFont& font = FontOf(*cache_, *font_);
    const std::int64_t x = X - t.ox, y = Y - t.oy, height = cache_->ascent + cache_->descent;
    const bool touches = x < t.image->width() && y < t.image->height() && x + width > 0 && y + height > 0;
    if (touches) {
      if (brush_->Style() != bsClear) RasterFillRect(*t.image, x, y, x + width, y + height, ToQRgb(brush_->Color()));
      QPainter painter;
      BeginPainter(painter, *t.image);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(ToQRgb(font_->Color())));
      DrawLaidOutText(painter, *cache_, static_cast<qreal>(x), static_cast<qreal>(y + cache_->ascent), Text);
    }
    Changed();
  }
  penPos_ = {static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{X} + width, INT32_MAX)), Y};
}

std::int32_t TCanvas::TextWidth(const std::string& Text) {
  if (Text.empty()) return 0;
  // Labels are measured and then drawn, render after render.
  constexpr std::size_t kMostWidths = 512;
  const QFont& font = FontOf(*cache_, *font_);
  if (const auto known = cache_->widths.find(Text); known != cache_->widths.end()) return known->second;
  const std::int32_t width = QFontMetrics(font).horizontalAdvance(ShapeableText(Text));
  if (cache_->widths.size() >= kMostWidths) cache_->widths.clear();
  cache_->widths.emplace(Text, width);
  return width;
}

std::int32_t TCanvas::TextHeight(const std::string&) {
  FontOf(*cache_, *font_);
  return cache_->ascent + cache_->descent;
}

}  // namespace orbimeter
