// SPDX-License-Identifier: MIT
#pragma once
// The anti-aliased knob, a filled disc and its ring, drawn once as a picture
// and put down at every paint of the needle: a full paint and a partial one
// put down the same pixels, and neither pays for drawing the disc again.
#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/DynamicGDIPlusOBJ.h"

namespace orbimeter {

class TKnobPicture {
 public:
  TKnobPicture();
  ~TKnobPicture();
  TKnobPicture(const TKnobPicture&) = delete;
  TKnobPicture& operator=(const TKnobPicture&) = delete;

  // The knob centred on (Cx, Cy): the disc Radius in Fill, ringed by a line
  // RingWidth wide in Ring, drawn anew only when one of those changed. False,
  // with nothing drawn, when there is no picture for it (a knob too large to
  // keep, or the service refused); the caller then draws the knob itself.
  bool Draw(TGPGraphics& Graphics, std::int32_t Cx, std::int32_t Cy, std::int32_t Radius, std::int32_t RingWidth,
            ARGB Fill, ARGB Ring);

 private:
  struct TLook {
    std::int32_t Radius = 0, RingWidth = 0;
    ARGB Fill = 0, Ring = 0;
    bool operator==(const TLook&) const = default;
  };
  bool Render(const TLook& Look);

  std::optional<TLook> look_;
  std::unique_ptr<TGPBitmap> picture_;
  std::int32_t margin_ = 0;  // from the picture's edge to the disc's box
};

}  // namespace orbimeter
