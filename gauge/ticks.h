// SPDX-License-Identifier: MIT
#pragma once
// A set of scale ticks: major ticks give the intervals of the arc (and the
// positions of the value labels), minor ticks the intervals within one major.
#include <cstdint>

#include "gauge/scale_types.h"
#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/persistent.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TScale;

class ORBIMETER_API TTicks : public TPersistent {
 public:
  // Scale is the scale that owns the tick set (not owned here), or null.
  explicit TTicks(TScale* Scale);

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TColor Color = clBlack;
    static constexpr std::int32_t Count = 10;
    static constexpr std::int32_t Length = 5;
    static constexpr TTickShape Shape = tsLine;
    static constexpr std::int32_t Width = 1;
  };

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  std::int32_t Count() const { return FCount; }
  void SetCount(std::int32_t Value);  // at least 1
  std::int32_t Length() const { return FLength; }
  void SetLength(std::int32_t Value);  // at least 0
  TTickShape Shape() const { return FShape; }
  void SetShape(TTickShape Value);
  std::int32_t Width() const { return FWidth; }
  void SetWidth(std::int32_t Value);  // at least 1

 protected:
  // Copies Color, Count, Length and Width, in that order; the shape stays.
  void AssignTo(TPersistent* Dest) override;
  // The scale image shows the ticks: mark it stale.
  void Changed();

 private:
  TColor FColor = Default::Color;
  std::int32_t FCount = Default::Count;
  std::int32_t FLength = Default::Length;
  std::int32_t FWidth = Default::Width;
  TTickShape FShape = Default::Shape;
  TScale* FScale = nullptr;
};

}  // namespace orbimeter
#pragma GCC visibility pop
