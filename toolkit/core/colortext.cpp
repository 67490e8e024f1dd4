// SPDX-License-Identifier: MIT
#include "toolkit/core/colortext.h"

#include <algorithm>

#include "toolkit/core/conversions.h"
#include "toolkit/core/text_case.h"

namespace orbimeter {

// Translates between colours and text by linear search of the ColorNames table, comparing values
// one way and names without regard to case the other. Both string functions try the table first
// and fall back to a number.
bool ColorToIdent(TColor color, std::string& ident) {
  const auto names = ColorNames();
  const auto found = std::ranges::find(names, color, &TColorName::Value);
  if (found == names.end()) return false;
  ident = found->Name;
  return true;
}

bool IdentToColor(std::string_view ident, TColor& color) {
  const auto names = ColorNames();
  const auto found = std::ranges::find_if(names, [&](const TColorName& n) { return SameText(n.Name, ident); });
  if (found == names.end()) return false;
  color = found->Value;
  return true;
}

std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  return Format("$%.8x", color);
}

TColor StringToColor(std::string_view text) {
  TColor color = clBlack;
  if (IdentToColor(text, color)) return color;
  // Hexadecimal text may use all 32 bits, so "$FF00000F" gives clBtnFace, a negative TColor.
  return StrToInt(text);
}

}  // namespace orbimeter
