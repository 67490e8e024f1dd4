// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: the Qt image behind a device context.
#include <QImage>
#include <vector>

#include "toolkit/graphics/dc.h"

namespace orbimeter {

class TDeviceContext {
 public:
  // Over an image owned by someone else, who keeps it alive.
  explicit TDeviceContext(QImage* image) : image_(image) {}
  virtual ~TDeviceContext() = default;

  QImage* Image() const { return image_; }
  void SetImage(QImage* image) { image_ = image; }
  TPoint Origin() const { return origin_; }
  void SetOrigin(TPoint origin) { origin_ = origin; }
  // For a context over a part of a larger image (its pixels shared): that
  // image, and where the part's top-left corner lies in it.
  QImage* Whole() const { return whole_ ? whole_ : image_; }
  TPoint PartOffset() const { return whole_ ? partOffset_ : TPoint{}; }
  void SetWhole(QImage* whole, TPoint partOffset) {
    whole_ = whole;
    partOffset_ = partOffset;
  }
  double PixelRatio() const { return pixelRatio_; }
  void SetPixelRatio(double ratio) { pixelRatio_ = ratio; }
  // The rectangles of the whole image that will be shown, when not all of
  // the part is; empty when all of it is.
  const std::vector<TRect>& ShownRects() const { return shown_; }
  void SetShownRects(std::vector<TRect> rects) { shown_ = std::move(rects); }

 private:
  QImage* image_;
  TPoint origin_;
  QImage* whole_ = nullptr;
  TPoint partOffset_;
  double pixelRatio_ = 1;
  std::vector<TRect> shown_;
};

// The image format of every device context.
constexpr QImage::Format kDCFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace orbimeter
