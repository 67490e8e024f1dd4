// SPDX-License-Identifier: MIT
// The paint path: erase, WM_PAINT, the off-screen surface, the window frame,
// PaintTo, and the canvases of custom and graphic controls.
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "toolkit/controls/controls_p.h"
#include "toolkit/core/scope_exit.h"
#include "toolkit/graphics/canvas_binding_p.h"
#include "toolkit/graphics/color_p.h"

namespace orbimeter {

namespace {

// A double-buffered control draws each paint on a surface of its client
// size, up to this many pixels; a larger one, and any other control, draws
// on the part that needs painting, in tiles of at most kMaxTileSide on a
// side: a control may be far larger than any image can be.
constexpr std::int64_t kMaxWholePixels = std::int64_t{1} << 25;
constexpr int kMaxTileSide = 2048;

// Lends a paint the image it draws on. Qt's backing store keeps what every
// window shows, so nothing of a paint has to outlive it, and one image
// serves the paints of all controls in turn. A paint that starts while
// another holds it (a handler that lets events run) gets one of its own.
class TPaintScratch {
 public:
  // At least Size; what it holds is left from earlier paints.
  explicit TPaintScratch(QSize size) {
    QImage& shared = Shared();
    if (!InUse()) {
      InUse() = true;
      lent_ = &shared;
      if (shared.width() < size.width() || shared.height() < size.height()) {
        // Wide enough and high enough for both, unless that is far more.
        QSize larger = size.expandedTo(shared.size());
        if (std::int64_t{larger.width()} * larger.height() > kMaxWholePixels) larger = size;
        shared = QImage();  // the old one goes first
        shared = QImage(larger, kDCFormat);
        shared.fill(Qt::white);
      }
    } else {
      own_ = QImage(size, kDCFormat);
      own_.fill(Qt::white);
    }
  }
  ~TPaintScratch() {
    if (lent_) InUse() = false;
  }
  TPaintScratch(const TPaintScratch&) = delete;
  TPaintScratch& operator=(const TPaintScratch&) = delete;

  // Size pixels of the image from its top-left corner, sharing its pixels;
  // null when the image could not be had.
  QImage View(QSize size) {
    QImage& image = lent_ ? *lent_ : own_;
    if (image.isNull() || image.width() < size.width() || image.height() < size.height()) return {};
    return QImage(image.bits(), size.width(), size.height(), image.bytesPerLine(), kDCFormat);
  }

 private:
  static QImage& Shared() {
    static QImage image;
    return image;
  }
  static bool& InUse() {
    static bool inUse = false;
    return inUse;
  }

  QImage* lent_ = nullptr;
  QImage own_;
};

// A part of view (its pixels shared), as an image of its own: every way of
// drawing keeps within an image, so none reaches past the part.
QImage PartOf(QImage& view, const QRect& part) {
  return QImage(view.bits() + part.y() * view.bytesPerLine() + part.x() * 4, part.width(), part.height(),
                view.bytesPerLine(), kDCFormat);
}

// Copies what a paint drew onto the window's painter. A painter that keeps
// what it is given (a QPicture, a printer) gets a copy of its own, since
// the pixels belong to the next paint.
void CopyToPainter(QPainter& painter, QPointF at, const QImage& image) {
  const bool drawsAtOnce = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
  painter.drawImage(at, drawsAtOnce ? image : image.copy());
}

// The device pixels a copy of the image to `at` covers, when the painter
// writes straight into an image (Qt's raster backing store) in whole device
// pixels and nothing else changes what a copy does; empty otherwise.
QRect DirectTarget(QPainter& painter, QPointF at, const QImage& image) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_Source)
    return {};
  const QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  const auto* window = static_cast<const QImage*>(device);
  // Shared pixels would detach on writing, away from those the painter holds.
  if ((window->format() != kDCFormat && window->format() != QImage::Format_RGB32) || !window->isDetached()) return {};
  const QTransform t = painter.deviceTransform();
  const double ratio = image.devicePixelRatio();
  if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio) return {};
  const QPointF corner = t.map(at);
  if (corner.x() != std::floor(corner.x()) || corner.y() != std::floor(corner.y())) return {};
  return QRect(corner.toPoint(), image.size());
}

// Copies an image of the paint's format to the window, within what the
// window asked to be painted, as Qt's drawImage does in the painter's Source
// mode: pixel for pixel into the premultiplied format and into RGB32 (the
// offscreen platform's, a frame buffer's) alike. Into RGB32, Qt takes each
// pixel through its conversion routines and hands a copy of any size to its
// thread pool, which costs several times the copy itself.
void CopyToWindow(QPainter& painter, QPointF at, const QImage& image) {
  const QRect target = DirectTarget(painter, at, image);
  if (target.isEmpty()) return CopyToPainter(painter, at, image);
  auto* window = static_cast<QImage*>(painter.paintEngine()->paintDevice());
  const QRegion clip = painter.paintEngine()->systemClip();
  const QRegion region = (clip.isEmpty() ? QRegion(window->rect()) : clip).intersected(target);
  uchar* bits = window->bits();
  const qsizetype stride = window->bytesPerLine();
  for (const QRect& r : region) {
    const QPoint from = r.topLeft() - target.topLeft();
    for (int y = 0; y < r.height(); ++y)
      std::memcpy(bits + (r.y() + y) * stride + r.x() * 4, image.constScanLine(from.y() + y) + from.x() * 4,
                  static_cast<std::size_t>(r.width()) * 4);
  }
}

// Device pixels per logical pixel where the painter draws: the scale of its
// device transform (the screen's ratio, or an image's that a widget is
// rendered into); 1 when it turns or shears, or scales unevenly.
double PixelRatioOf(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) return 1;
  return t.m11();
}

// The device pixels that cover a logical rectangle at ratio.
QRect DevicePart(const QRect& logical, double ratio) {
  if (ratio == 1) return logical;
  const auto down = [ratio](int v) { return static_cast<int>(std::floor(v * ratio + 1e-6)); };
  const int left = down(logical.left()), top = down(logical.top());
  return QRect(left, top, ScaledPixels(logical.right() + 1, ratio) - left,
               ScaledPixels(logical.bottom() + 1, ratio) - top);
}

// The device pixels of the whole image that a paint of the region shows,
// rectangle by rectangle, when that is worth telling the control: a region
// of a few rectangles that leave much of their bounding part out. Empty
// when the whole part is shown (or nearly).
std::vector<QRect> ShownParts(const QRegion& exposed, const QRect& clientArea, double ratio, const QRect& at) {
  constexpr int kMaxRects = 64;
  const QRegion region = exposed.intersected(clientArea);
  if (region.rectCount() < 2 || region.rectCount() > kMaxRects) return {};
  std::vector<QRect> shown;
  std::int64_t area = 0;
  for (const QRect& r : region) {
    const QRect device = DevicePart(r.translated(-clientArea.topLeft()), ratio).intersected(at);
    if (device.isEmpty()) continue;
    shown.push_back(device);
    area += std::int64_t{device.width()} * device.height();
  }
  if (area * 4 >= std::int64_t{at.width()} * at.height() * 3) return {};
  return shown;
}

struct TRect64 {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
  TRect64 Intersect(const TRect64& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  TRect64 Offset(std::int64_t dx, std::int64_t dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  // Callers keep the rectangle near the surface, so it fits Qt's int.
  QRect ToQRect() const {
    return QRect(static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right - Left),
                 static_cast<int>(Bottom - Top));
  }
};

// Fills rect (logical coordinates of dc) with color.
void FillDC(HDC dc, const TRect& rect, TColor color) {
  QImage* image = dc ? dc->Image() : nullptr;
  if (!image || image->isNull()) return;
  const TPoint org = dc->Origin();
  const TRect64 area = TRect64{rect.Left, rect.Top, rect.Right, rect.Bottom}
                           .Offset(-std::int64_t{org.X}, -std::int64_t{org.Y})
                           .Intersect({0, 0, image->width(), image->height()});
  if (area.IsEmpty()) return;
  if (area.Left == 0 && area.Top == 0 && area.Right == image->width() && area.Bottom == image->height()) {
    image->fill(ToQRgb(color));  // the common case, and the cheapest
    return;
  }
  QPainter painter(image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(area.ToQRect(), QColor::fromRgb(ToQRgb(color)));
}

// One pixel wide frame: left and top edges in topLeft, right and bottom
// edges (and the two corners they share with the others) in bottomRight.
void DrawEdge(QPainter& painter, const QRect& r, TColor topLeft, TColor bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return;
  const QColor tl = QColor::fromRgb(ToQRgb(topLeft)), br = QColor::fromRgb(ToQRgb(bottomRight));
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
  painter.fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), br);
  painter.fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), br);
}

// The Qt widgets that c's window holds (a button, an edit, a page control's
// tabs) as Qt draws them, over what the control painted itself, with the
// window's top-left corner at (x, y), within bounds (logical coordinates of
// dc). The windows of child controls are not among them.
void RenderHostedWidgets(TWinControl* c, QPainter& painter, TPoint origin, std::int64_t x, std::int64_t y,
                         const TRect64& bounds) {
  const QWidget* host = TWinControlAccess::Impl(c).widget.get();
  if (!host) return;
  for (QObject* child : host->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isHidden() || dynamic_cast<THostWidget*>(w)) continue;
    const TRect64 shown = bounds.Offset(-(x + w->x()), -(y + w->y())).Intersect({0, 0, w->width(), w->height()});
    if (shown.IsEmpty()) continue;
    const QPoint at(SaturateInt32(x + w->x() - origin.X), SaturateInt32(y + w->y() - origin.Y));
    w->render(&painter, at, QRegion(shown.ToQRect()), QWidget::DrawChildren);
  }
}

// Paints c, then its visible windowed children, onto dc with c's top-left
// corner at (x, y), all within clip (logical coordinates of dc). At a pixel
// ratio other than 1 the logical coordinates are dc's pixels divided by it
// (its origin included); a control that paints at the ratio gets device
// pixels, any other is enlarged.
void PaintToClipped(TWinControl* c, HDC dc, std::int64_t x, std::int64_t y, const TRect64& clip) {
  const TRect64 bounds = TRect64{x, y, x + c->Width(), y + c->Height()}.Intersect(clip);
  if (bounds.IsEmpty()) return;
  const TSystemColorScope colors(c->SystemColors());
  c->SetControlState(c->ControlState() + TControlState{csPaintCopy});
  const double ratio = dc->PixelRatio();
  const std::int64_t frame = TWinControlAccess::NonClient(c);
  const TRect client = c->ClientRect();
  const TRect64 clientArea{x + frame, y + frame, x + frame + client.Right, y + frame + client.Bottom};
  const TRect64 part = clientArea.Intersect(bounds);
  // The part lies within the surface, an image that is there already.
  QImage image;
  QRect device;  // the image's pixels, from the client area's corner
  if (!part.IsEmpty()) {
    const double imageRatio = ratio != 1 && TWinControlAccess::PaintsAtPixelRatio(c) ? ratio : 1;
    device = DevicePart(part.Offset(-clientArea.Left, -clientArea.Top).ToQRect(), imageRatio);
    image = QImage(device.size(), kDCFormat);
    if (!image.isNull()) {
      image.fill(ToQRgb(c->Color()));
      TDeviceContext clientDC(&image);
      clientDC.SetOrigin({device.x(), device.y()});
      clientDC.SetPixelRatio(imageRatio);
      TWinControlAccess::RenderClient(c, clientDC);
      image.setDevicePixelRatio(imageRatio);
    }
  }
  // Surface coordinates from here on; bounds lies within the surface.
  const TPoint org = dc->Origin();
  const std::int64_t ox = ratio == 1 ? org.X : 0, oy = ratio == 1 ? org.Y : 0;
  {
    QPainter painter(dc->Image());
    if (ratio != 1) painter.setTransform(QTransform(ratio, 0, 0, ratio, -org.X, -org.Y));
    painter.setClipRect(bounds.Offset(-ox, -oy).ToQRect());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!image.isNull()) {
      if (ratio == 1) {
        painter.drawImage(QPoint(static_cast<int>(part.Left - ox), static_cast<int>(part.Top - oy)), image);
      } else {
        const double r = image.devicePixelRatio();
        painter.drawImage(
            QRectF(static_cast<qreal>(clientArea.Left) + device.x() / r,
                   static_cast<qreal>(clientArea.Top) + device.y() / r, device.width() / r, device.height() / r),
            image);
      }
    }
    // The frame's edges lie outside the surface, or on it; a margin of a few
    // pixels keeps the hidden ones hidden and the numbers within int.
    const TRect64 surface{static_cast<std::int64_t>(org.X / ratio) - ox - 8,
                          static_cast<std::int64_t>(org.Y / ratio) - oy - 8,
                          static_cast<std::int64_t>((org.X + dc->Image()->width()) / ratio) - ox + 8,
                          static_cast<std::int64_t>((org.Y + dc->Image()->height()) / ratio) - oy + 8};
    TRect64 frameRect = TRect64{x, y, x + c->Width(), y + c->Height()}.Offset(-ox, -oy);
    frameRect = {std::max(frameRect.Left, surface.Left), std::max(frameRect.Top, surface.Top),
                 std::min(frameRect.Right, surface.Right), std::min(frameRect.Bottom, surface.Bottom)};
    const TCreateParams params = TWinControlAccess::Params(c);
    DrawNonClientFrame(painter, frameRect.ToQRect(), params.Style, params.ExStyle);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    RenderHostedWidgets(c, painter, {static_cast<std::int32_t>(ox), static_cast<std::int32_t>(oy)}, x, y, bounds);
  }
  for (int i = 0; i < c->ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(c->Controls(i));
    if (child && child->Visible())
      PaintToClipped(child, dc, x + frame + child->Left(), y + frame + child->Top(), bounds);
  }
  c->SetControlState(c->ControlState() - TControlState{csPaintCopy});
}

}  // namespace

void DrawNonClientFrame(QPainter& painter, const QRect& bounds, std::uint32_t style, std::uint32_t exStyle) {
  QRect r = bounds;
  if (style & WS_BORDER) {
    DrawEdge(painter, r, clWindowFrame, clWindowFrame);
    r.adjust(1, 1, -1, -1);
  }
  if (exStyle & WS_EX_CLIENTEDGE) {
    DrawEdge(painter, r, clBtnShadow, clBtnHighlight);
    r.adjust(1, 1, -1, -1);
    DrawEdge(painter, r, cl3DDkShadow, cl3DLight);
  }
}

void TWinControlAccess::RenderClient(TWinControl* c, TDeviceContext& dc) {
  c->impl_->paintPending = false;
  const auto h = reinterpret_cast<std::intptr_t>(&dc);
  c->Perform(WM_ERASEBKGND, h, h);
  c->Perform(WM_PAINT, h, 0);
}

TCreateParams TWinControlAccess::Params(TWinControl* c) { return c->CurrentParams(); }

bool TWinControlAccess::PaintWindowOnto(TWinControl* c, QPainter& painter, const QRegion& exposed) {
  const TSystemColorScope colors(c->SystemColors());
  const std::int32_t frame = NonClient(c);
  const TRect client = c->ClientRect();
  const QRect clientArea(frame, frame, client.Right, client.Bottom);
  TWinControlPrivate& impl = *c->impl_;
  // What is painted now is no longer pending, whatever part of it shows.
  impl.invalid -= exposed;
  // A handler inside the paint may destroy the window: then nothing is left
  // to copy to, nor a window to frame.
  const THostWidget* const window = impl.widget.get();
  const auto windowWent = [&] { return impl.widget.get() != window; };
  bool copied = false;
  const QRect part = clientArea.intersected(exposed.boundingRect());
  if (!part.isEmpty()) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double ratio = c->PaintsAtPixelRatio() ? PixelRatioOf(painter) : 1;
    const QSize wholeSize(ScaledPixels(client.Right, ratio), ScaledPixels(client.Bottom, ratio));
    if (c->DoubleBuffered() && std::int64_t{wholeSize.width()} * wholeSize.height() <= kMaxWholePixels) {
      // The part within a surface of the client size, which the
      // anti-aliased service draws on whole; at a device pixel ratio, the
      // device pixels that cover the part.
      TPaintScratch scratch(wholeSize);
      QImage whole = scratch.View(wholeSize);
      if (!whole.isNull()) {
        const QRect at = DevicePart(part.translated(-clientArea.topLeft()), ratio).intersected(whole.rect());
        // Not filled first: the erase fills it, or the control paints
        // every pixel itself (the gauge), and a fill would cost a tenth
        // of a paint after a needle move.
        QImage view = PartOf(whole, at);
        TDeviceContext dc(&view);
        dc.SetOrigin({at.x(), at.y()});
        dc.SetWhole(&whole, {at.x(), at.y()});
        dc.SetPixelRatio(ratio);
        const std::vector<QRect> shown = ShownParts(exposed, clientArea, ratio, at);
        std::vector<TRect> shownRects;
        for (const QRect& r : shown) shownRects.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        dc.SetShownRects(std::move(shownRects));
        RenderClient(c, dc);
        if (windowWent()) return false;
        if (ratio == 1 && !shown.empty() && painter.paintEngine() &&
            painter.paintEngine()->type() == QPaintEngine::Raster) {
          // Only what the region shows: the rest of the part was not drawn.
          for (const QRect& r : shown) CopyToWindow(painter, clientArea.topLeft() + r.topLeft(), PartOf(whole, r));
        } else if (ratio == 1) {
          CopyToWindow(painter, part.topLeft(), view);
        } else {
          view.setDevicePixelRatio(ratio);
          CopyToWindow(painter, QPointF(clientArea.topLeft()) + QPointF(at.topLeft()) / ratio, view);
        }
        copied = true;
      }
    } else {
      for (int y = part.top(); y <= part.bottom(); y += kMaxTileSide)
        for (int x = part.left(); x <= part.right(); x += kMaxTileSide) {
          const QRect tile = QRect(x, y, kMaxTileSide, kMaxTileSide).intersected(part);
          TPaintScratch scratch(tile.size());
          QImage view = scratch.View(tile.size());
          if (view.isNull()) continue;
          view.fill(ToQRgb(c->Color()));
          TDeviceContext dc(&view);
          dc.SetOrigin({tile.x() - frame, tile.y() - frame});
          RenderClient(c, dc);
          if (windowWent()) return false;
          CopyToWindow(painter, tile.topLeft(), view);
          copied = true;
        }
    }
  }
  const TCreateParams& params = c->impl_->params;
  DrawNonClientFrame(painter,
                     painter.device() ? QRect(0, 0, painter.device()->width(), painter.device()->height()) : QRect(),
                     params.Style, params.ExStyle);
  return copied;
}

void TWinControl::EraseBackground(TMessage& Message) {
  Message.Result = 1;
  HDC dc = reinterpret_cast<HDC>(Message.WParam);
  if (!dc) return;
  if (ParentBackground() && Parent()) {
    // The parent paints the part of its client area that lies under us.
    TPoint org;
    GetWindowOrgEx(dc, &org);
    const std::int64_t frame = TWinControlAccess::NonClient(this);
    SetWindowOrgEx(dc, SaturateInt32(std::int64_t{org.X} + Left() + frame),
                   SaturateInt32(std::int64_t{org.Y} + Top() + frame), nullptr);
    const TScopeExit restore([&] { SetWindowOrgEx(dc, org.X, org.Y, nullptr); });
    Parent()->Perform(WM_ERASEBKGND, Message.WParam, Message.WParam);
    return;
  }
  FillDC(dc, ClientRect(), Color());
}

void TWinControl::PaintWindow(HDC DC) {}

void TWinControl::PaintControls(HDC DC) {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* c = controls_[i];
    if (!c->Visible() || dynamic_cast<TWinControl*>(c)) continue;
    TPoint org;
    GetWindowOrgEx(DC, &org);
    SetWindowOrgEx(DC, SaturateInt32(std::int64_t{org.X} - c->Left()), SaturateInt32(std::int64_t{org.Y} - c->Top()),
                   nullptr);
    const TScopeExit restore([&] { SetWindowOrgEx(DC, org.X, org.Y, nullptr); });
    c->Perform(WM_PAINT, reinterpret_cast<std::intptr_t>(DC), 0);
  }
}

void TWinControl::PaintTo(HDC DC, std::int32_t X, std::int32_t Y) {
  if (!DC || !DC->Image() || DC->Image()->isNull()) return;
  const TPoint org = DC->Origin();
  const double ratio = DC->PixelRatio();
  // The logical pixels the surface covers, rounded outward.
  const TRect64 surface{static_cast<std::int64_t>(std::floor(org.X / ratio)),
                        static_cast<std::int64_t>(std::floor(org.Y / ratio)),
                        static_cast<std::int64_t>(std::ceil((std::int64_t{org.X} + DC->Image()->width()) / ratio)),
                        static_cast<std::int64_t>(std::ceil((std::int64_t{org.Y} + DC->Image()->height()) / ratio))};
  PaintToClipped(this, DC, X, Y, surface);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TControlCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(HDC DC) {
  TCanvasBinding binding(canvas_.get(), DC);
  Paint();
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TControlCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint() {}

void TGraphicControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_PAINT && Message.WParam) {
    TCanvasBinding binding(canvas_.get(), reinterpret_cast<HDC>(Message.WParam));
    Paint();
    return;
  }
  TControl::WndProc(Message);
}

}  // namespace orbimeter
