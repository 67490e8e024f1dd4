#pragma once
// Inside the toolkit only: the Qt image behind a device context.
#include <QImage>

#include "toolkit/graphics/dc.h"

class TDeviceContext {
 public:
  // Over an image owned by someone else, who keeps it alive.
  explicit TDeviceContext(QImage* image) : image_(image) {}
  virtual ~TDeviceContext() = default;

  QImage* Image() const { return image_; }
  void SetImage(QImage* image) { image_ = image; }
  TPoint Origin() const { return origin_; }
  void SetOrigin(TPoint origin) { origin_ = origin; }

 private:
  QImage* image_;
  TPoint origin_;
};

// The image format of every device context.
constexpr QImage::Format kDCFormat = QImage::Format_ARGB32_Premultiplied;
