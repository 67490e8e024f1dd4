// SPDX-License-Identifier: MIT
// The painting pipeline: parent background (only when the scale image is
// about to be rendered anew), the three frames, the layout, the scale, the
// needles, the paint time, OnPaint.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/scope_exit.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/frame3d.h"
#include "toolkit/graphics/perfcounter.h"

namespace orbimeter {

namespace {

// Read once, when the program starts, before any gauge exists.
const std::int64_t kCounterFrequency = [] {
  std::int64_t frequency = 0;
  QueryPerformanceFrequency(&frequency);
  return frequency;
}();

long double ElapsedSeconds(std::int64_t start, std::int64_t end) {
  // A counter without a frequency cannot be converted; report no time rather
  // than dividing by zero.
  if (kCounterFrequency == 0) return 0;
  return static_cast<long double>(end - start) / static_cast<long double>(kCounterFrequency);
}

}  // namespace

void TCustomOrbimeter::BevelColors(TBevelCut Cut, TColor& Top, TColor& Bottom) const {
  if (Cut == bvLowered) {
    Top = FBevelShadowColor;
    Bottom = FBevelHighLightColor;
  } else {
    Top = FBevelHighLightColor;
    Bottom = FBevelShadowColor;
  }
}

// The parent paints the part of its client area under the control into this
// control's device context: the origin is shifted by the control's position
// for the message and put back after it.
void TCustomOrbimeter::PaintParentBackground() {
  TWinControl* parent = Parent();
  if (!parent) return;
  HDC dc = Canvas()->Handle();
  TPoint origin;
  GetWindowOrgEx(dc, &origin);
  SetWindowOrgEx(dc, SaturateInt32(std::int64_t{origin.X} + Left()), SaturateInt32(std::int64_t{origin.Y} + Top()),
                 nullptr);
  const TScopeExit restore([&] {
    SetWindowOrgEx(dc, origin.X, origin.Y, nullptr);
    // Let go of the context and take it again, so that pen, brush and font
    // are selected anew before the next drawing.
    Canvas()->SetHandle(nullptr);
    Canvas()->SetHandle(dc);
  });
  const auto param = reinterpret_cast<std::intptr_t>(dc);
  parent->Perform(WM_ERASEBKGND, param, param);
}

long double TCustomOrbimeter::ContentScale() const {
  if (!FScaleContents) return 1;
  const TRect client = ClientRect();
  const std::int32_t extent = std::max(std::min(client.Right, client.Bottom), 1);
  return static_cast<long double>(extent) / Default::DesignExtent;
}

bool TCustomOrbimeter::PaintsAtPixelRatio() { return !UsesParentBackground(); }

void TCustomOrbimeter::PaintFrames(TRect Rect) {
  TColor top, bottom;
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, top, bottom);
    Frame3D(Canvas(), Rect, top, bottom, ScaledLength(FBevelWidth, FPixelScale));
  }
  Frame3D(Canvas(), Rect, Color(), Color(), ScaledLength(FBorderWidth, FPixelScale));
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, top, bottom);
    Frame3D(Canvas(), Rect, top, bottom, ScaledLength(FBevelWidth, FPixelScale));
  }
}

TRect TCustomOrbimeter::DialRect() const {
  return InnerRect(ClientRect(), FBevelOuter != bvNone ? FBevelWidth : 0, FBorderWidth,
                   FBevelInner != bvNone ? FBevelWidth : 0);
}

TRect TCustomOrbimeter::ScaledClientRect() const {
  TRect client = ClientRect();
  client.Right = ScaledPixels(client.Right, FDeviceRatio);
  client.Bottom = ScaledPixels(client.Bottom, FDeviceRatio);
  return client;
}

TRect TCustomOrbimeter::ScaledDialRect(const TRect& Client) const {
  const std::int32_t bevel = ScaledLength(FBevelWidth, FPixelScale);
  return InnerRect(Client, FBevelOuter != bvNone ? bevel : 0, ScaledLength(FBorderWidth, FPixelScale),
                   FBevelInner != bvNone ? bevel : 0);
}

TDialLayout TCustomOrbimeter::DialLayout(const TRect& Inner) const { return ScaledDialLayout(Inner, 1); }

TDialLayout TCustomOrbimeter::ScaledDialLayout(const TRect& Inner, long double Scale) const {
  const TDialLayoutInput input{ScaledLength(FScale->Width(), Scale), ScaledLength(FScale->Margin(), Scale),
                               FScale->Angle(), FScale->AngleOffset(), FScale->Align()};
  return ComputeDialLayout(SaturateInt32(Inner.Width()), SaturateInt32(Inner.Height()), input);
}

std::vector<TRect> TCustomOrbimeter::NeedlePiecesNow(TNeedle* Needle) const {
  const TRect rect = PaintedDialRect();
  const TDialLayout layout = PaintedDialLayout();
  std::vector<TRect> pieces = Needle->Pieces(rect, layout.StartAngle, layout.CenterX, layout.CenterY, layout.Radius);
  if (FDeviceRatio == 1) return pieces;
  // Outward to whole logical pixels.
  const auto down = [this](std::int32_t v) {
    return SaturateInt32(static_cast<std::int64_t>(std::floor(v / FDeviceRatio)));
  };
  const auto up = [this](std::int32_t v) {
    return SaturateInt32(static_cast<std::int64_t>(std::ceil(v / FDeviceRatio)));
  };
  for (TRect& box : pieces) box = {down(box.Left), down(box.Top), up(box.Right), up(box.Bottom)};
  return pieces;
}

namespace {

// In floating point: a box of the full int32 range has more pixels than 64 bits hold.
long double AreaOf(const TRect& r) {
  return r.IsEmpty() ? 0 : static_cast<long double>(r.Width()) * static_cast<long double>(r.Height());
}

// The pieces a needle covered and covers, for one repaint. They come in the
// same order along the shaft; after a small move each old piece and its new
// one overlap, and their common box costs no more pixels than the two while
// keeping the region to a few rectangles (each one more costs the window
// system a union).
std::vector<TRect> BothPieces(std::vector<TRect> Before, const std::vector<TRect>& Now) {
  if (Before.size() != Now.size()) {
    Before.insert(Before.end(), Now.begin(), Now.end());
    return Before;
  }
  std::vector<TRect> both;
  both.reserve(Before.size() * 2);
  for (std::size_t i = 0; i < Now.size(); ++i) {
    const TRect& a = Before[i];
    const TRect& b = Now[i];
    const TRect box{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                    std::max(a.Bottom, b.Bottom)};
    if (!a.IsEmpty() && !b.IsEmpty() && AreaOf(box) <= AreaOf(a) + AreaOf(b)) {
      both.push_back(box);
    } else {
      both.push_back(a);
      both.push_back(b);
    }
  }
  return both;
}

}  // namespace

void TCustomOrbimeter::InvalidateNeedle(TNeedle* Needle) {
  std::vector<TRect> now = NeedlePiecesNow(Needle);
  if (Needle->FShownBounds) {
    InvalidateRects(BothPieces(std::move(*Needle->FShownBounds), now));
  } else {
    InvalidateRect(ClientRect());
  }
  Needle->FShownBounds = std::move(now);
}

void TCustomOrbimeter::PaintFace() {
  // Only a paint that renders the scale image anew needs what lies under the
  // control; the image keeps it otherwise.
  if (UsesParentBackground() && FScale->NeedsRedraw()) PaintParentBackground();

  // In device pixels: the window's ratio scales the client area and every
  // length of the parts (at 1, the rectangle the layout report describes).
  FDeviceRatio = GetDCPixelRatio(Canvas()->Handle());
  FPixelScale = FDeviceRatio * ContentScale();
  const TRect client = ScaledClientRect();
  PaintFrames(client);
  const TRect rect = ScaledDialRect(client);
  const TDialLayout layout = ScaledDialLayout(rect, FPixelScale);
  FScale->Draw(Canvas(), rect, layout.StartAngle, layout.CenterX, layout.CenterY, layout.Radius);
}

void TCustomOrbimeter::Paint() {
  std::int64_t start = 0;
  QueryPerformanceCounter(&start);
  PaintFace();
  const TRect rect = PaintedDialRect();
  const TDialLayout layout = PaintedDialLayout();
  for (int i = 0; i < FNeedles->Count(); ++i) {
    TNeedle* needle = FNeedles->Items(i);
    needle->Draw(Canvas(), rect, layout.StartAngle, layout.CenterX, layout.CenterY, layout.Radius);
    needle->FShownBounds = NeedlePiecesNow(needle);
  }

  std::int64_t end = 0;
  QueryPerformanceCounter(&end);
  FPaintTime = ElapsedSeconds(start, end);
  OnPaint(this);
}

}  // namespace orbimeter
