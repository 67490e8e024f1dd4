#include "toolkit/core/colortext.h"

#include <algorithm>

#include "toolkit/core/conversions.h"

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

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
  return StrToInt(text);
}
