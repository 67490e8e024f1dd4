// SPDX-License-Identifier: MIT
#pragma once
// A font description: name, pixel height, style, colour. Measuring and
// drawing text with it is the canvas's business.
#include <cstdint>
#include <string>

#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles, bit n for the style of ordinal n.
class ORBIMETER_API TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (auto s : styles) bits_ |= static_cast<std::uint8_t>(1u << s);
  }
  constexpr bool Contains(TFontStyle s) const { return bits_ & (1u << s); }
  constexpr void Include(TFontStyle s) { bits_ |= static_cast<std::uint8_t>(1u << s); }
  constexpr void Exclude(TFontStyle s) { bits_ &= static_cast<std::uint8_t>(~(1u << s)); }
  constexpr std::uint8_t Bits() const { return bits_; }
  static constexpr TFontStyles FromBits(std::uint8_t bits) {
    TFontStyles s;
    s.bits_ = bits & 0x0F;
    return s;
  }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  std::uint8_t bits_ = 0;
};

using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// Pixels per inch that Size and Height convert with.
constexpr int ScreenPixelsPerInch = 96;

class ORBIMETER_API TFont : public TPersistent {
 public:
  TFont();

  void Assign(TPersistent* Source) override;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& value);
  // Negative: the character height in pixels; positive: the cell height.
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t value);
  // Points, derived from Height at ScreenPixelsPerInch.
  std::int32_t Size() const;
  void SetSize(std::int32_t value);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset value);

  // Raised after every change of any property, Assign included (once).
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();

 private:
  std::string name_ = "MS Sans Serif";
  std::int32_t height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
  TFontCharset charset_ = DEFAULT_CHARSET;
};

}  // namespace orbimeter
#pragma GCC visibility pop
