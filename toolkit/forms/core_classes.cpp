// SPDX-License-Identifier: MIT
// Published properties of the core toolkit classes. They are declared here,
// not next to the classes, because toolkit/core does not know about forms.
#include "toolkit/core/font.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

constexpr std::string_view kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

constexpr TIdentName kCharsetNames[] = {
    {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129},    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},      {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},      {"ARABIC_CHARSET", 178},     {"BALTIC_CHARSET", 186},  {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},        {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

}  // namespace

void RegisterCoreClasses() {
  RegisterClass<TPersistent>("TPersistent");
  // A component's Name is stored in its object line, never as a property.
  RegisterClass<TComponent, TPersistent>("TComponent")
      .String("Name", &TComponent::Name, &TComponent::SetName)
      .Stored(false)
      .Int64("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
      .Children([](TComponent& self, TComponent& root, const TGetChildProc& proc) {
        // The root stores what it owns; nothing else has children of its own
        // unless its class says so.
        if (&self != &root) return;
        for (int i = 0; i < self.ComponentCount(); ++i) proc(self.Components(i));
      });
  RegisterClass<TCollectionItem, TPersistent>("TCollectionItem");
  RegisterClass<TCollection, TPersistent>("TCollection");
  RegisterClass<TFont, TPersistent>("TFont")
      .Integer("Charset", &TFont::Charset, &TFont::SetCharset, DEFAULT_CHARSET)
      .Idents(IdentsOf(kCharsetNames))
      .Color("Color", &TFont::Color, &TFont::SetColor, clWindowText)
      .Integer("Height", &TFont::Height, &TFont::SetHeight, -11)
      .String("Name", &TFont::Name, &TFont::SetName, "MS Sans Serif")
      .Integer("Size", &TFont::Size, &TFont::SetSize)
      .Stored(false)
      .Set("Style", &TFont::Style, &TFont::SetStyle, kFontStyleNames, TFontStyles{});
}

}  // namespace orbimeter
