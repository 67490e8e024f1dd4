// SPDX-License-Identifier: MIT
#include "gauge/knob_picture_p.h"

#include <cstdint>

namespace orbimeter {

namespace {

// Larger knobs are drawn directly: their picture would cost more memory than
// the drawing costs time.
constexpr std::int64_t kMaxPictureSide = 1024;

}  // namespace

TKnobPicture::TKnobPicture() = default;
TKnobPicture::~TKnobPicture() = default;

bool TKnobPicture::Render(const TLook& Look) {
  look_.reset();
  picture_.reset();
  // Half the ring outside the disc, a pixel of soft edge and one to spare.
  const std::int64_t margin = (std::int64_t{Look.RingWidth} + 1) / 2 + 2;
  const std::int64_t side = 2 * (std::int64_t{Look.Radius} + margin) + 1;
  if (Look.Radius < 0 || side > kMaxPictureSide) return false;
  auto picture = std::make_unique<TGPBitmap>(static_cast<INT>(side), static_cast<INT>(side));
  if (picture->GetLastStatus() != Ok) return false;
  {
    TGPGraphics graphics(picture.get());
    TGPSolidBrush brush(Look.Fill);
    TGPPen pen(Look.Ring, static_cast<REAL>(Look.RingWidth));
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const INT at = static_cast<INT>(margin), size = static_cast<INT>(2 * Look.Radius);
    if (graphics.FillEllipse(&brush, at, at, size, size) != Ok || graphics.DrawEllipse(&pen, at, at, size, size) != Ok)
      return false;
  }
  picture_ = std::move(picture);
  margin_ = static_cast<std::int32_t>(margin);
  look_ = Look;
  return true;
}

bool TKnobPicture::Draw(TGPGraphics& Graphics, std::int32_t Cx, std::int32_t Cy, std::int32_t Radius,
                        std::int32_t RingWidth, ARGB Fill, ARGB Ring) {
  const TLook look{Radius, RingWidth, Fill, Ring};
  if (look_ != look && !Render(look)) return false;
  const std::int64_t x = std::int64_t{Cx} - Radius - margin_, y = std::int64_t{Cy} - Radius - margin_;
  if (x < INT32_MIN || y < INT32_MIN) return false;
  return Graphics.DrawImage(picture_.get(), static_cast<INT>(x), static_cast<INT>(y)) == Ok;
}

}  // namespace orbimeter
