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
  cache.valid = true;
  // A scale sets the caption's font and the labels' in turn, often the same.
  if (f == cache.font && cache.measured) return cache.font;
  cache.widths.clear();
  cache.layouts.clear();
  cache.font = f;
  const QFontMetrics metrics(f);
  cache.ascent = metrics.ascent();
  cache.descent = metrics.descent();
  cache.measured = true;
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

// Whether every pixel is opaque white or clear, and none white lies on the
// edge: then each pixel is a mask of all ones or all zeros.
bool WhiteOrClearWithin(const QImage& image) {
  return EveryPixel(image, [&](int x, int y, QRgb pixel) {
    const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
    return pixel == 0 || (pixel == 0xFFFFFFFF && !edge);
  });
}

// The text laid out in the font, with its stamp.
TTextStamp Stamp(const QFont& font, const QString& text) {
  TTextStamp stamp;
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  stamp.runs = layout.glyphRuns();
  stamp.ascent = line.isValid() ? line.ascent() : 0;
  QRectF bounds;
  for (const QGlyphRun& run : stamp.runs) bounds |= run.boundingRect();
  // From the origin on the baseline, with room for hinting on every side.
  constexpr int kMargin = 2;
  const QRect box = bounds.translated(0, -stamp.ascent).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  if (box.isEmpty() || qint64{box.width()} * box.height() > 1 << 20) return stamp;
  stamp.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
  if (stamp.image.isNull()) return stamp;
  stamp.image.fill(Qt::transparent);
  stamp.corner = box.topLeft();
  {
    QPainter painter;
    BeginPainter(painter, stamp.image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The origin a whole number of pixels from where the text is put down.
    for (const QGlyphRun& run : stamp.runs) painter.drawGlyphRun(QPointF(-box.left(), -box.top() - stamp.ascent), run);
  }
  stamp.usable = WhiteOrClearWithin(stamp.image);
  return stamp;
}

// The stamp's covered pixels in the colour, its origin at (X, Baseline), cut
// to the target.
void PutDown(QImage& target, const TTextStamp& stamp, std::int64_t X, std::int64_t Baseline, QRgb color) {
  const std::int64_t left = X + stamp.corner.x(), top = Baseline + stamp.corner.y();
  const std::int64_t x0 = std::max<std::int64_t>(left, 0), y0 = std::max<std::int64_t>(top, 0);
  const std::int64_t x1 = std::min<std::int64_t>(left + stamp.image.width(), target.width());
  const std::int64_t y1 = std::min<std::int64_t>(top + stamp.image.height(), target.height());
  uchar* bits = target.bits();
  for (std::int64_t y = y0; y < y1; ++y) {
    auto* out = reinterpret_cast<QRgb*>(bits + y * target.bytesPerLine());
    const auto* mask = reinterpret_cast<const QRgb*>(stamp.image.constScanLine(static_cast<int>(y - top)));
    // Without a branch: glyphs' pixels are too irregular to predict.
    for (std::int64_t x = x0; x < x1; ++x) out[x] = (color & mask[x - left]) | (out[x] & ~mask[x - left]);
  }
}

// Draws the text with its baseline at (X, Baseline) as drawText does, from
// glyphs laid out once per font and text and, where it can, from their
// stamp: a scale draws the same labels render after render, and shaping
// them costs more than drawing. Text that runs right to left or is
// decorated goes through drawText itself.
void DrawLaidOutText(QImage& target, TCanvasCache& cache, std::int64_t X, std::int64_t Baseline,
                     const std::string& Text, QRgb color) {
  constexpr std::size_t kMostLayouts = 512;
  const QFont& font = cache.font;
  const auto paint = [&](auto draw) {
    QPainter painter;
    BeginPainter(painter, target);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(color));
    draw(painter);
  };
  auto known = cache.layouts.find(Text);
  if (known == cache.layouts.end()) {
    const QString text = ShapeableText(Text);
    if (text.isRightToLeft() || font.underline() || font.overline() || font.strikeOut())
      return paint(
          [&](QPainter& p) { p.drawText(QPointF(static_cast<qreal>(X), static_cast<qreal>(Baseline)), text); });
    if (cache.layouts.size() >= kMostLayouts) cache.layouts.clear();
    known = cache.layouts.emplace(Text, Stamp(font, text)).first;
  }
  const TTextStamp& stamp = known->second;
  if (stamp.usable) return PutDown(target, stamp, X, Baseline, color);
  paint([&](QPainter& p) {
    for (const QGlyphRun& run : stamp.runs)
      p.drawGlyphRun(QPointF(static_cast<qreal>(X), static_cast<qreal>(Baseline) - stamp.ascent), run);
  });
}

}  // namespace

std::int32_t FontPixelSize(const TFont& Font) { return ToQFont(Font).pixelSize(); }

void TCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
  const TTarget t = TargetOf(RequireHandle());
  const std::int32_t width = TextWidth(Text);
  if (t && !Text.empty()) {
    Changing();
    FontOf(*cache_, *font_);
    const std::int64_t x = X - t.ox, y = Y - t.oy, height = cache_->ascent + cache_->descent;
    const bool touches = x < t.image->width() && y < t.image->height() && x + width > 0 && y + height > 0;
    if (touches) {
      if (brush_->Style() != bsClear) RasterFillRect(*t.image, x, y, x + width, y + height, ToQRgb(brush_->Color()));
      DrawLaidOutText(*t.image, *cache_, x, y + cache_->ascent, Text, ToQRgb(font_->Color()) | 0xFF000000);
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
