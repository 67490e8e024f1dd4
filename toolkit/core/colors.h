// SPDX-License-Identifier: MIT
#pragma once
// Toolkit colours: an RGB value with red in the lowest byte, a system colour
// ($FF000000 plus a system-colour index), or one of clNone and clDefault.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

using TColor = std::int32_t;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<std::uint32_t>(index)); }
constexpr TColor RGB(int r, int g, int b) { return static_cast<TColor>((b << 16) | (g << 8) | r); }
constexpr std::uint8_t GetRValue(std::uint32_t rgb) { return rgb & 0xFF; }
constexpr std::uint8_t GetGValue(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0, clLtGray = 0xC0C0C0, clDkGray = 0x808080;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1), clActiveCaption = SystemColor(2),
                 clInactiveCaption = SystemColor(3), clMenu = SystemColor(4), clWindow = SystemColor(5),
                 clWindowFrame = SystemColor(6), clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10), clInactiveBorder = SystemColor(11),
                 clAppWorkSpace = SystemColor(12), clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16), clGrayText = SystemColor(17),
                 clBtnText = SystemColor(18), clInactiveCaptionText = SystemColor(19), clBtnHighlight = SystemColor(20),
                 cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22), clInfoText = SystemColor(23),
                 clInfoBk = SystemColor(24), clHotLight = SystemColor(26), clGradientActiveCaption = SystemColor(27),
                 clGradientInactiveCaption = SystemColor(28), clMenuHighlight = SystemColor(29),
                 clMenuBar = SystemColor(30);

// The RGB value (red in the lowest byte) of a system-colour index, from the
// table in force (the fixed table of the classic defaults, unless a
// TSystemColorScope put another in force); 0 for an index the table lacks.
std::uint32_t GetSysColor(int index);

// A table of system colours by index, RGB with red in the lowest byte.
using TSystemColorTable = std::array<std::uint32_t, 31>;
// The classic defaults.
const TSystemColorTable& ClassicSystemColors();

// Puts a table in force for the length of a scope (a control's paint, in a
// front end that follows its platform's colours); the one before comes back
// at its end. A null table leaves the one in force.
class ORBIMETER_API TSystemColorScope {
 public:
  explicit TSystemColorScope(const TSystemColorTable* table);
  ~TSystemColorScope();
  TSystemColorScope(const TSystemColorScope&) = delete;
  TSystemColorScope& operator=(const TSystemColorScope&) = delete;

 private:
  const TSystemColorTable* previous_;
};

// System colours resolved through GetSysColor; any other colour is returned
// unchanged (whoever draws with it takes the low three bytes).
std::uint32_t ColorToRGB(TColor color);

struct ORBIMETER_API TColorName {
  std::string_view Name;
  TColor Value;
};
// The 52 named colours, in the order in which colour lists show them.
std::span<const TColorName> ColorNames();

}  // namespace orbimeter
#pragma GCC visibility pop
