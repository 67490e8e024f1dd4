// SPDX-License-Identifier: MIT
#include "tools/render/snapshot.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "toolkit/controls/controls.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

// A picture this large is no screen's; refusing it keeps a hostile form
// from asking for gigabytes.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

// Paints Control with its top-left corner at (X, Y) of a new bitmap of the
// given size; what lies outside the bitmap is clipped away.
std::unique_ptr<TBitmap> Snapshot(TWinControl& Control, std::int32_t X, std::int32_t Y, std::int32_t Width,
                                  std::int32_t Height, double Scale) {
  if (Width <= 0 || Height <= 0)
    throw std::runtime_error("'" + Control.Name() + "' has nothing to paint: its size is " + std::to_string(Width) +
                             " x " + std::to_string(Height));
  const std::int64_t deviceWidth = ScaledPixels(Width, Scale), deviceHeight = ScaledPixels(Height, Scale);
  if (deviceWidth * deviceHeight > kMaxPixels)
    throw std::runtime_error("'" + Control.Name() + "' is too large to render: " + std::to_string(deviceWidth) + " x " +
                             std::to_string(deviceHeight));
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(static_cast<std::int32_t>(deviceWidth), static_cast<std::int32_t>(deviceHeight));
  SetDCPixelRatio(bitmap->Canvas()->Handle(), Scale);
  // The standard controls are drawn by the Qt widgets that their windows
  // hold: the windows are made (and never shown) so that the picture has
  // them as the screen would.
  Control.HandleNeeded();
  Control.PaintTo(bitmap->Canvas()->Handle(), X, Y);
  return bitmap;
}

}  // namespace

std::unique_ptr<TBitmap> SnapshotClientArea(TWinControl& Control, double Scale) {
  // The window frame is as wide on every side; the client area starts
  // inside it.
  const TRect client = Control.ClientRect();
  const std::int32_t frameX = static_cast<std::int32_t>((std::int64_t{Control.Width()} - client.Right) / 2);
  const std::int32_t frameY = static_cast<std::int32_t>((std::int64_t{Control.Height()} - client.Bottom) / 2);
  return Snapshot(Control, -frameX, -frameY, client.Right, client.Bottom, Scale);
}

std::unique_ptr<TBitmap> SnapshotControl(TWinControl& Control, double Scale) {
  return Snapshot(Control, 0, 0, Control.Width(), Control.Height(), Scale);
}

}  // namespace orbimeter
