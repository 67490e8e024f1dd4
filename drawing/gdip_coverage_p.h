// SPDX-License-Identifier: MIT
#pragma once
// Inside the drawing service only: filling polygons by the exact share of
// each pixel they cover, straight into the target's pixels. Cairo samples
// every pixel row fifteen times to anti-alias a shape; this computes the
// covered area once per edge and row, which is what makes a needle's shaft
// and the scale's ticks and zone bands cheap to draw.
#include <cstdint>
#include <vector>

#include "drawing/DynamicGDIPlusAPI.h"

namespace orbimeter {

// Device coordinates: pixel (i, j) is the square [i, i + 1) x [j, j + 1).
struct TDevicePoint {
  double X = 0;
  double Y = 0;
};

// Premultiplied ARGB32 rows, as cairo's image surfaces hold them.
struct TCoverageTarget {
  std::uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
};

// Closed polygons filled together in one colour. Polygons that turn the
// same way must not overlap (they may share edges: the seam then blends as
// one shape); one turning the other way inside another cuts a hole.
class TCoverageFill {
 public:
  void AddPolygon(const TDevicePoint* points, std::size_t count);
  // Blends the colour (straight ARGB) over every pixel by the area the
  // polygons cover in it. False, with nothing drawn, when a point lies
  // outside the target or is not finite, or memory ran out: the caller then
  // draws otherwise.
  bool Fill(const TCoverageTarget& target, ARGB color) const;

 private:
  struct TEdge {
    TDevicePoint From, To;
  };
  std::vector<TEdge> FEdges;
  double FMinX = 0, FMinY = 0, FMaxX = 0, FMaxY = 0;
  bool FUsable = true;  // every point finite, and memory for every edge
};

}  // namespace orbimeter
