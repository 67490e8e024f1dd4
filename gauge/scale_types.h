// SPDX-License-Identifier: MIT
#pragma once
// The scale's enumerations and option set. They live apart from TScale so that
// the dial layout and the geometry can name them without the object model.
#include <cstdint>
#include <initializer_list>

#include "toolkit/core/api.h"
#include "toolkit/core/enum_count.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

enum TScaleAlignment : std::uint8_t { saCenter, saLeft, saLeftBottom, saRight, saRightBottom };
template <>
inline constexpr std::size_t kEnumCount<TScaleAlignment> = saRightBottom + 1;
enum TScaleDirection : std::uint8_t { sdCW, sdCCW };
template <>
inline constexpr std::size_t kEnumCount<TScaleDirection> = sdCCW + 1;
enum TTickShape : std::uint8_t { tsLine, tsCircle };
template <>
inline constexpr std::size_t kEnumCount<TTickShape> = tsCircle + 1;

enum TScaleOption : std::uint8_t {
  soHideFirstValue,
  soHideLastValue,
  soShowIndicatorMax,
  soShowIndicatorMin,
  soShowMajorTicks,
  soShowMinorTicks,
  soShowValues,
  soShowZones,
  soPictureCenter,
  soPictureStretch,
  soPictureTransparent,
  soZonesAsPercentage,
};
template <>
inline constexpr std::size_t kEnumCount<TScaleOption> = soZonesAsPercentage + 1;

// A set of scale options, bit n for the option of ordinal n.
class ORBIMETER_API TScaleOptions {
 public:
  constexpr TScaleOptions() = default;
  constexpr TScaleOptions(std::initializer_list<TScaleOption> options) {
    for (auto o : options) Include(o);
  }
  constexpr bool Contains(TScaleOption o) const { return (bits_ >> o) & 1u; }
  constexpr void Include(TScaleOption o) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << o)); }
  constexpr void Exclude(TScaleOption o) { bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << o)); }
  constexpr std::uint16_t Bits() const { return bits_; }
  // Bits beyond the options are dropped.
  static constexpr TScaleOptions FromBits(std::uint16_t bits) {
    TScaleOptions s;
    s.bits_ = static_cast<std::uint16_t>(bits & ((1u << kEnumCount<TScaleOption>)-1));
    return s;
  }
  friend constexpr bool operator==(TScaleOptions, TScaleOptions) = default;

 private:
  std::uint16_t bits_ = 0;
};

// What a new scale shows, and what a stored form leaves out as the default.
constexpr TScaleOptions kDefaultScaleOptions{soShowMajorTicks, soShowMinorTicks, soShowValues, soShowZones};

}  // namespace orbimeter
#pragma GCC visibility pop
