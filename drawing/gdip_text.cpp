// SPDX-License-Identifier: MIT
// Font families, fonts, and measuring and drawing text from a point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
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
  // Null is refused even with a length of 0, while a non-null string of length 0 gives an empty
  // result.
  if (!text || length < -1) return false;
  // An explicit length is taken at its word, so the caller must own that many units; zeros among
  // them stay in the view.
  const std::u16string_view view = length == -1 ? std::u16string_view(text) : std::u16string_view(text, length);
  // Only an explicit length can carry a zero this far. "a", zero, "b" with length 3 becomes five
  // bytes, and the search resumes three bytes on, past the replacement.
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

// Fontconfig answers a match with the closest font it has, so getting one proves nothing: the
// family exists only if one of the match's own names equals the requested one.
bool FamilyExists(const std::string& family) {
  if (family.empty()) return false;
  const TFontconfigApi* fc = FontconfigApi();
  // Without fontconfig nothing can be looked up, and every name but the empty one is accepted.
  if (!fc || IsMetricAlias(family)) return true;
  FcPattern* pattern = fc->FcPatternCreate();
  if (!pattern) return false;
  fc->FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Both substitutions must come before FcFontMatch, which expects a pattern completed by the
  // configuration's rules and then the defaults.
  fc->FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  fc->FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  // A font may carry several family names (a localised one, a style group).
  for (int i = 0; match && !found; ++i) {
    FcChar8* name = nullptr;
    // An index past the last name ends the loop. The name belongs to the match, so it is compared
    // before the pattern is destroyed.
    if (fc->FcPatternGetString(match, FC_FAMILY, i, &name) != FcResultMatch) break;
    found = SameText(reinterpret_cast<const char*>(name), family);
  }
  if (match) fc->FcPatternDestroy(match);
  fc->FcPatternDestroy(pattern);
  return found;
}

// There is at least one line, even for empty text. "a\r\nb" gives two lines and "a\n" gives "a"
// and an empty one; a lone carriage return is dropped without breaking the line.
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
  // Cairo copies the options, so they can be destroyed straight away.
  api.cairo_set_font_options(g.Cr, options);
  api.cairo_font_options_destroy(options);
}

// The measured box keeps this much room left and right of the text.
double SideMargin(const GpFont& font) { return font.Pixels / 6.0; }

struct TTextLine {
  std::string Text;
  // How far the line moves the pen, trailing spaces included; it sets the measured width and the
  // length of underline and strikeout.
  double Advance = 0;
  // Shaped from (0, 0); empty when cairo could not shape the line, which is
  // then drawn as text.
  std::vector<cairo_glyph_t> Glyphs;
};

struct TTextLayout {
  std::vector<TTextLine> Lines;
  // Common to all lines: the height spaces the baselines, the ascent places the first one.
  cairo_font_extents_t Font{};
};

// The layouts of the texts measured and drawn lately: a scale measures and
// draws the same labels at every render, and shaping them is most of what
// a label costs. Keyed by everything that decides the glyphs; the text
// first, which tells entries apart soonest.
struct TLayoutKey {
  std::string Text;
  std::uint64_t Generation = 0;
  double Pixels = 0;
  int Style = 0;
  cairo_antialias_t Antialias = CAIRO_ANTIALIAS_DEFAULT;
  std::string Family;
  // Compares member by member, so a field added to the key takes part by itself. Sizes must be
  // equal exactly.
  bool operator==(const TLayoutKey&) const = default;
};

// One mutex guards entries and clock. Layouts are shared and const, so one that is evicted while
// another thread draws from it lives until that thread lets go.
class TLayoutCache {
 public:
  std::shared_ptr<const TTextLayout> Find(const TLayoutKey& key) {
    const std::lock_guard lock(mutex_);
    for (TEntry& e : entries_)
      if (e.Key == key) {
        e.Used = ++clock_;
        return e.Layout;
      }
    return nullptr;
  }
  // Does not look for the key first. Two threads that miss the same text may both add it; Find
  // then returns the first, and the other ages out.
  void Keep(TLayoutKey key, std::shared_ptr<const TTextLayout> layout) {
    const std::lock_guard lock(mutex_);
    TEntry entry{std::move(key), std::move(layout), ++clock_};
    if (entries_.size() < kEntries) {
      entries_.push_back(std::move(entry));
      return;
    }
    // The least recently used goes.
    *std::min_element(entries_.begin(), entries_.end(),
                      [](const TEntry& a, const TEntry& b) { return a.Used < b.Used; }) = std::move(entry);
  }

 private:
  struct TEntry {
    TLayoutKey Key;
    std::shared_ptr<const TTextLayout> Layout;
    std::uint64_t Used = 0;
  };
  static constexpr std::size_t kEntries = 64;
  std::mutex mutex_;
  std::vector<TEntry> entries_;
  // Grows at each hit and each insertion under the lock, so no two entries carry the same stamp
  // and the oldest is unambiguous.
  std::uint64_t clock_ = 0;
};

TLayoutCache& LayoutCache() {
  static TLayoutCache cache;
  return cache;
}

// Measures with whatever font is current on the cairo context, so Lay must have selected it
// before.
TTextLayout Shape(const GpGraphics& g, const std::string& text) {
  const TCairoApi& api = g.Api;
  TTextLayout layout;
  api.cairo_font_extents(g.Cr, &layout.Font);
  for (std::string& line : SplitLines(text)) {
    TTextLine shaped;
    cairo_text_extents_t extents{};
    api.cairo_text_extents(g.Cr, line.c_str(), &extents);
    shaped.Advance = extents.x_advance;
    // A null array makes cairo allocate one, which is released below whether or not shaping
    // succeeded.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Shaping from the origin keeps the layout free of any position, so one entry serves the same
    // label wherever it is drawn.
    if (api.cairo_scaled_font_text_to_glyphs(api.cairo_get_scaled_font(g.Cr), 0, 0, line.c_str(),
                                             static_cast<int>(line.size()), &glyphs, &count, nullptr, nullptr,
                                             nullptr) == CAIRO_STATUS_SUCCESS &&
        glyphs)
      shaped.Glyphs.assign(glyphs, glyphs + count);
    api.cairo_glyph_free(glyphs);
    // Moved only now, because the calls above still read the line.
    shaped.Text = std::move(line);
    layout.Lines.push_back(std::move(shaped));
  }
  return layout;
}

// The text's layout in the font, shaped in it when not kept.
std::shared_ptr<const TTextLayout> Lay(const GpGraphics& g, const GpFont& font, const std::string& text) {
  TLayoutKey key{text, g.Generation, font.Pixels, font.Style, g.TextAntialias, font.Family};
  if (auto found = LayoutCache().Find(key)) return found;
  // SelectFont changes the context's font; saving and restoring keeps measuring from altering the
  // caller's state.
  g.Api.cairo_save(g.Cr);
  SelectFont(g, font);
  auto layout = std::make_shared<const TTextLayout>(Shape(g, text));
  g.Api.cairo_restore(g.Cr);
  LayoutCache().Keep(std::move(key), layout);
  return layout;
}

// The common checks of measuring and drawing; `text` receives the string.
GpStatus CheckText(const GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                   const RectF* layoutRect, const GpStringFormat* format, std::string& text) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  if (!font || !layoutRect || !Utf16ToUtf8(string, length, text)) return InvalidParameter;
  // Reached only with valid arguments, so a bad string together with a format reports
  // InvalidParameter.
  if (format) return NotImplemented;
  if (const GpStatus status = CheckX(*graphics, {layoutRect->X}); status != Ok) return status;
  return CheckY(*graphics, {layoutRect->Y});
}

// `y` is the middle of the band: thickness 2 at y 10 covers 9 to 11. The fill takes the current
// source and the whole current path, so the path must be empty on entry.
void FillBand(const GpGraphics& g, double x, double y, double width, double thickness) {
  g.Api.cairo_rectangle(g.Cr, x, y - thickness / 2, width, thickness);
  g.Api.cairo_fill(g.Cr);
}

}  // namespace

GpStatus GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection, GpFontFamily** family) {
  if (!family) return InvalidParameter;
  *family = nullptr;
  std::string utf8;
  // The output is already null here, so each failure from this point leaves the caller a null
  // family.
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
  // NaN passes both range comparisons, hence the separate finite test. A style of 15 is accepted,
  // 16 is not.
  if (!family || perUnit == 0 || !std::isfinite(pixels) || pixels <= 0 || pixels > kMaxFontPixels ||
      (style & ~0x0F) != 0)
    return InvalidParameter;
  if (!CairoApi()) return GdiplusNotInitialized;
  auto native = std::unique_ptr<GpFont>(new (std::nothrow) GpFont);
  if (!native) return OutOfMemory;
  // The font keeps the name rather than a pointer to the family, so it does not need the family
  // afterwards.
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

// Only the position of the layout rectangle is used: its width and height neither wrap nor clip
// the text.
GpStatus GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                           const RectF* layoutRect, const GpStringFormat* format, RectF* boundingBox,
                           INT* codepointsFitted, INT* linesFilled) {
  std::string text;
  if (const GpStatus status = CheckText(graphics, string, length, font, layoutRect, format, text); status != Ok)
    return status;
  if (!boundingBox) return InvalidParameter;
  const GpGraphics& g = *graphics;
  const auto layout = Lay(g, *font, text);

  *boundingBox = {layoutRect->X, layoutRect->Y, 0, 0};
  // Empty text still has one line in its layout, so it is singled out here to give a box without
  // size, and 0 lines below.
  if (!text.empty()) {
    double widest = 0;
    for (const TTextLine& line : layout->Lines) widest = std::max(widest, line.Advance);
    // At 12 pixels the margin is 2 on each side, so a widest line of 50 gives a width of 54.
    boundingBox->Width = static_cast<REAL>(widest + 2 * SideMargin(*font));
    boundingBox->Height = static_cast<REAL>(layout->Font.height * static_cast<double>(layout->Lines.size()));
  }
  // Everything counts as fitted, in UTF-16 units: a surrogate pair adds two.
  if (codepointsFitted) {
    INT units = 0;
    while (length == -1 && string[units] != 0) ++units;
    *codepointsFitted = length == -1 ? units : length;
  }
  if (linesFilled) *linesFilled = text.empty() ? 0 : static_cast<INT>(layout->Lines.size());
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
  const auto layout = Lay(g, *font, text);
  api.cairo_save(g.Cr);
  // Cairo's save does not cover the path, and one left from earlier would be filled along with the
  // first band.
  api.cairo_new_path(g.Cr);
  // Needed after Lay too, which restores the previous font or, on a cache hit, selects none; the
  // glyph numbers are meaningful only in this font.
  SelectFont(g, *font);
  SetSourceARGB(g, fill->Color);
  // Lines of the font's own thickness, under the baseline and through the
  // middle of the small letters.
  const double rule = std::max(1.0, font->Pixels / 14.0);
  const double x = layoutRect->X + SideMargin(*font);
  // The cached layout is shared and must stay unmoved, so glyphs are shifted in a copy, whose
  // storage is reused from line to line.
  std::vector<cairo_glyph_t> placed;
  for (std::size_t i = 0; i < layout->Lines.size(); ++i) {
    const TTextLine& line = layout->Lines[i];
    // With Y 10, height 15 and ascent 12, the baselines lie at 22, 37, 52.
    const double baseline = layoutRect->Y + static_cast<double>(i) * layout->Font.height + layout->Font.ascent;
    // Blank lines come this way as well and show nothing.
    if (line.Glyphs.empty()) {
      api.cairo_move_to(g.Cr, x, baseline);
      api.cairo_show_text(g.Cr, line.Text.c_str());
    } else {
      placed = line.Glyphs;
      for (cairo_glyph_t& glyph : placed) {
        glyph.x += x;
        glyph.y += baseline;
      }
      api.cairo_show_glyphs(g.Cr, placed.data(), static_cast<int>(placed.size()));
    }
    // Showing text leaves a current point behind; clearing it gives FillBand its empty path.
    api.cairo_new_path(g.Cr);
    // At 28 pixels the bands are 2 thick, centred 2.8 below the baseline and 7 above it.
    if (font->Style & FontStyleUnderline) FillBand(g, x, baseline + font->Pixels / 10.0, line.Advance, rule);
    if (font->Style & FontStyleStrikeout) FillBand(g, x, baseline - font->Pixels / 4.0, line.Advance, rule);
  }
  api.cairo_restore(g.Cr);
  return DrawingStatus(g);
}

}  // namespace orbimeter
