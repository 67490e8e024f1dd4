// SPDX-License-Identifier: MIT
// Font families, fonts, and measuring and drawing text from a point.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/gdip_objects_p.h"
#include "toolkit/core/conversions.h"
#include "toolkit/core/text_case.h"
#include "toolkit/core/utf.h"

namespace orbimeter {

namespace {

// Up to the terminating zero for -1; other negative lengths are refused.
bool Utf16ToUtf8(const WCHAR* text, INT length, std::string& out) {
  if (!text || length < -1) return false;
  const std::u16string_view view = length == -1 ? std::u16string_view(text) : std::u16string_view(text, length);
  out = ToUtf8(view);
  // cairo reads C strings: a zero inside becomes U+FFFD.
  for (std::size_t at = out.find('\0'); at != std::string::npos; at = out.find('\0', at + 3))
    out.replace(at, 1, "\xEF\xBF\xBD");
  return true;
}

// fontconfig maps these to fonts of the same metrics (Liberation), so they
// count as present although the matched family has another name.
bool IsMetricAlias(std::string_view family) {
  constexpr std::array<std::string_view, 3> kAliases = {"Arial", "Times New Roman", "Courier New"};
  return std::any_of(kAliases.begin(), kAliases.end(), [&](std::string_view alias) { return SameText(alias, family); });
}

bool FamilyExists(const std::string& family) {
  if (family.empty()) return false;
  const TFontconfigApi* fc = FontconfigApi();
  if (!fc || IsMetricAlias(family)) return true;
  FcPattern* pattern = fc->FcPatternCreate();
  if (!pattern) return false;
  fc->FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  fc->FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  fc->FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  // A font may carry several family names (a localised one, a style group).
  for (int i = 0; match && !found; ++i) {
    FcChar8* name = nullptr;
    if (fc->FcPatternGetString(match, FC_FAMILY, i, &name) != FcResultMatch) break;
    found = SameText(reinterpret_cast<const char*>(name), family);
  }
  if (match) fc->FcPatternDestroy(match);
  fc->FcPatternDestroy(pattern);
  return found;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else if (c != '\r') lines.back() += c;
  }
  return lines;
}

// Selects the font on the graphics object; the caller restores the state.
void SelectFont(const GpGraphics& g, const GpFont& font) {
  const TCairoApi& api = g.Api;
  api.cairo_select_font_face(g.Cr, font.Family.c_str(),
                             font.Style & FontStyleItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                             font.Style & FontStyleBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  api.cairo_set_font_size(g.Cr, font.Pixels);
  cairo_font_options_t* options = api.cairo_font_options_create();
  api.cairo_font_options_set_antialias(options, g.TextAntialias);
  api.cairo_set_font_options(g.Cr, options);
  api.cairo_font_options_destroy(options);
}

// The measured box keeps this much room left and right of the text.
double SideMargin(const GpFont& font) { return font.Pixels / 6.0; }

struct TTextLayout {
  std::vector<std::string> Lines;
  std::vector<double> Advances;
  cairo_font_extents_t Font{};
};

TTextLayout Lay(const GpGraphics& g, const std::string& text) {
  TTextLayout layout;
  layout.Lines = SplitLines(text);
  g.Api.cairo_font_extents(g.Cr, &layout.Font);
  for (const std::string& line : layout.Lines) {
    cairo_text_extents_t extents{};
    g.Api.cairo_text_extents(g.Cr, line.c_str(), &extents);
    layout.Advances.push_back(extents.x_advance);
  }
  return layout;
}

// The common checks of measuring and drawing; `text` receives the string.
GpStatus CheckText(const GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                   const RectF* layoutRect, const GpStringFormat* format, std::string& text) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  if (!font || !layoutRect || !Utf16ToUtf8(string, length, text)) return InvalidParameter;
  if (format) return NotImplemented;
  if (const GpStatus status = CheckX(*graphics, {layoutRect->X}); status != Ok) return status;
  return CheckY(*graphics, {layoutRect->Y});
}

void FillBand(const GpGraphics& g, double x, double y, double width, double thickness) {
  g.Api.cairo_rectangle(g.Cr, x, y - thickness / 2, width, thickness);
  g.Api.cairo_fill(g.Cr);
}

}  // namespace

GpStatus GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection, GpFontFamily** family) {
  if (!family) return InvalidParameter;
  *family = nullptr;
  std::string utf8;
  if (!Utf16ToUtf8(name, -1, utf8) || collection) return InvalidParameter;
  if (!CairoApi()) return GdiplusNotInitialized;
  if (!FamilyExists(utf8)) return FontFamilyNotFound;
  auto native = std::unique_ptr<GpFontFamily>(new (std::nothrow) GpFontFamily);
  if (!native) return OutOfMemory;
  native->Name = std::move(utf8);
  *family = native.release();
  return Ok;
}

GpStatus GdipDeleteFontFamily(GpFontFamily* family) {
  if (!family) return InvalidParameter;
  const std::unique_ptr<GpFontFamily> owned(family);
  return Ok;
}

GpStatus GdipCreateFont(const GpFontFamily* family, REAL emSize, INT style, GpUnit unit, GpFont** font) {
  if (!font) return InvalidParameter;
  *font = nullptr;
  // Display units mean nothing for type; they are refused as GDI+ does.
  const double perUnit = unit == UnitDisplay ? 0.0 : PixelsPerUnit(unit);
  const double pixels = double{emSize} * perUnit;
  if (!family || perUnit == 0 || !std::isfinite(pixels) || pixels <= 0 || pixels > kMaxFontPixels ||
      (style & ~0x0F) != 0)
    return InvalidParameter;
  if (!CairoApi()) return GdiplusNotInitialized;
  auto native = std::unique_ptr<GpFont>(new (std::nothrow) GpFont);
  if (!native) return OutOfMemory;
  native->Family = family->Name;
  native->Pixels = pixels;
  native->Style = style;
  *font = native.release();
  return Ok;
}

GpStatus GdipDeleteFont(GpFont* font) {
  if (!font) return InvalidParameter;
  const std::unique_ptr<GpFont> owned(font);
  return Ok;
}

GpStatus GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                           const RectF* layoutRect, const GpStringFormat* format, RectF* boundingBox,
                           INT* codepointsFitted, INT* linesFilled) {
  std::string text;
  if (const GpStatus status = CheckText(graphics, string, length, font, layoutRect, format, text); status != Ok)
    return status;
  if (!boundingBox) return InvalidParameter;
  const GpGraphics& g = *graphics;
  g.Api.cairo_save(g.Cr);
  SelectFont(g, *font);
  const TTextLayout layout = Lay(g, text);
  g.Api.cairo_restore(g.Cr);

  *boundingBox = {layoutRect->X, layoutRect->Y, 0, 0};
  if (!text.empty()) {
    const double widest = *std::max_element(layout.Advances.begin(), layout.Advances.end());
    boundingBox->Width = static_cast<REAL>(widest + 2 * SideMargin(*font));
    boundingBox->Height = static_cast<REAL>(layout.Font.height * static_cast<double>(layout.Lines.size()));
  }
  if (codepointsFitted) {
    INT units = 0;
    while (length == -1 && string[units] != 0) ++units;
    *codepointsFitted = length == -1 ? units : length;
  }
  if (linesFilled) *linesFilled = text.empty() ? 0 : static_cast<INT>(layout.Lines.size());
  return DrawingStatus(g);
}

GpStatus GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                        const RectF* layoutRect, const GpStringFormat* format, const GpBrush* brush) {
  std::string text;
  if (const GpStatus status = CheckText(graphics, string, length, font, layoutRect, format, text); status != Ok)
    return status;
  const TSolidFill* fill = SolidFillOf(brush);
  if (!fill) return InvalidParameter;
  const GpGraphics& g = *graphics;
  const TCairoApi& api = g.Api;
  api.cairo_save(g.Cr);
  api.cairo_new_path(g.Cr);
  SelectFont(g, *font);
  const TTextLayout layout = Lay(g, text);
  SetSourceARGB(g, fill->Color);
  // Lines of the font's own thickness, under the baseline and through the
  // middle of the small letters.
  const double rule = std::max(1.0, font->Pixels / 14.0);
  const double x = layoutRect->X + SideMargin(*font);
  for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
    const double baseline = layoutRect->Y + static_cast<double>(i) * layout.Font.height + layout.Font.ascent;
    api.cairo_move_to(g.Cr, x, baseline);
    api.cairo_show_text(g.Cr, layout.Lines[i].c_str());
    api.cairo_new_path(g.Cr);
    if (font->Style & FontStyleUnderline) FillBand(g, x, baseline + font->Pixels / 10.0, layout.Advances[i], rule);
    if (font->Style & FontStyleStrikeout) FillBand(g, x, baseline - font->Pixels / 4.0, layout.Advances[i], rule);
  }
  api.cairo_restore(g.Cr);
  return DrawingStatus(g);
}

}  // namespace orbimeter
