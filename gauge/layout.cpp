// SPDX-License-Identifier: MIT
#include "gauge/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gauge/cos_sin_p.h"
#include "gauge/geometry.h"
#include "gauge/recent_p.h"
#include "toolkit/core/rounding.h"

namespace orbimeter {

namespace {

// K of the arc's axis: the arc from (K − Angle) / 2 over Angle degrees is
// symmetric about K / 2. Anything outside the enumeration is laid out centred.
int AxisOf(TScaleAlignment align) {
  switch (align) {
    case saLeft: return 360;
    case saLeftBottom: return 270;
    case saRight: return 0;
    case saRightBottom: return 90;
    default: return 180;
  }
}

struct TLayout64 {
  std::int64_t CenterX, CenterY, Radius;
};

// The arc does not reach below the centre: the radius at which its two ends
// are AW apart, the figure from the circle's top down to the centre centred in H.
TLayout64 CenterUpToHalf(std::int64_t W, std::int64_t H, std::int64_t AW, std::int64_t AH, long double A) {
  // A cosine near 0 sends the quotient towards infinity; held well inside 64
  // bits the radius still saturates every output, and H − radius cannot overflow.
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::int64_t radius = std::clamp(Round64((AW * 0.5L) / CosSinDeg(A).Cos), -kFar, kFar);
  if (radius > AH) radius = AH;
  return {W / 2, (H - radius) / 2 + radius, radius};
}

// The arc's ends lie below the centre: the figure from the circle's top down
// to the arc's lower ends centred in H.
TLayout64 CenterBeyondHalf(std::int64_t W, std::int64_t H, std::int64_t AW, std::int64_t AH, long double A,
                           std::int32_t Ang) {
  std::int64_t radius = Round64(CosSinDeg(A).Sin * (AH * 0.5L)) + AH;
  if (AW / 2 < radius) radius = AW / 2;
  const long double t = CosSinDeg(Ang + A).Sin * radius + static_cast<long double>(H + radius);
  return {W / 2, Round64(t) / 2, radius};
}

}  // namespace

namespace {

TDialLayout Compute(std::int32_t W, std::int32_t H, const TDialLayoutInput& Input) {
  const std::int64_t Sw = Input.ScaleWidth, M = Input.Margin;
  const std::int64_t AW = W - Sw - 2 * M;
  const std::int64_t AH = H - Sw - 2 * M;
  const long double A = (static_cast<long double>(AxisOf(Input.Align)) - Input.Angle) / 2;

  TLayout64 r{};
  switch (Input.Align) {
    case saLeft:
    case saRight: {
      std::int64_t radius = AH / 2;
      if (radius > AW) radius = AW;
      r = {Input.Align == saLeft ? M : M + AW + Sw, std::int64_t{H} / 2, radius};
      break;
    }
    case saLeftBottom:
    case saRightBottom: {
      std::int64_t radius = Sw / 2 + AW;
      if (Sw / 2 + AH < radius) radius = Sw / 2 + AH;
      r = {Input.Align == saLeftBottom ? M : M + AW + Sw, H - M, radius};
      break;
    }
    default:
      r = Input.Angle <= 180 ? CenterUpToHalf(W, H, AW, AH, A) : CenterBeyondHalf(W, H, AW, AH, A, Input.Angle);
      break;
  }
  return {SaturateInt32(r.CenterX), SaturateInt32(r.CenterY), SaturateInt32(r.Radius), A + Input.AngleOffset};
}

}  // namespace

TDialLayout ComputeDialLayout(std::int32_t W, std::int32_t H, const TDialLayoutInput& Input) {
  struct TKey {
    std::int32_t W = 0, H = 0;
    TDialLayoutInput Input;
  };
  // Per thread: a needle move asks the layout of the last paint several
  // times over, and its extended-precision sines cost more than the move's
  // geometry.
  thread_local TRecent<TKey, TDialLayout, 4> known;
  return known.Get(
      {W, H, Input},
      [](const TKey& a, const TKey& b) {
        return a.W == b.W && a.H == b.H && a.Input.ScaleWidth == b.Input.ScaleWidth &&
               a.Input.Margin == b.Input.Margin && a.Input.Angle == b.Input.Angle &&
               a.Input.AngleOffset == b.Input.AngleOffset && a.Input.Align == b.Input.Align;
      },
      [&] { return Compute(W, H, Input); });
}

TRect InnerRect(const TRect& Client, std::int32_t OuterBevelWidth, std::int32_t BorderWidth,
                std::int32_t InnerBevelWidth) {
  std::int64_t shrink = 0;
  for (std::int32_t width : {OuterBevelWidth, BorderWidth, InnerBevelWidth})
    if (width > 0) shrink += width;
  return {SaturateInt32(Client.Left + shrink), SaturateInt32(Client.Top + shrink), SaturateInt32(Client.Right - shrink),
          SaturateInt32(Client.Bottom - shrink)};
}

}  // namespace orbimeter
