// SPDX-License-Identifier: MIT
#pragma once
// Inside the drawing service only: the entry points bound with dlsym. The
// headers give the function types; nothing is linked against either library.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>

namespace orbimeter {

// Every cairo function the service calls. A library that lacks one of them
// is not loaded.
#define ORBIMETER_CAIRO_ENTRY_POINTS(X)  \
  X(cairo_format_stride_for_width)       \
  X(cairo_image_surface_create_for_data) \
  X(cairo_surface_status)                \
  X(cairo_surface_flush)                 \
  X(cairo_surface_mark_dirty)            \
  X(cairo_surface_destroy)               \
  X(cairo_create)                        \
  X(cairo_destroy)                       \
  X(cairo_status)                        \
  X(cairo_save)                          \
  X(cairo_restore)                       \
  X(cairo_translate)                     \
  X(cairo_scale)                         \
  X(cairo_set_antialias)                 \
  X(cairo_set_source_rgba)               \
  X(cairo_set_line_width)                \
  X(cairo_set_line_cap)                  \
  X(cairo_set_line_join)                 \
  X(cairo_set_fill_rule)                 \
  X(cairo_new_path)                      \
  X(cairo_new_sub_path)                  \
  X(cairo_move_to)                       \
  X(cairo_line_to)                       \
  X(cairo_close_path)                    \
  X(cairo_arc)                           \
  X(cairo_arc_negative)                  \
  X(cairo_rectangle)                     \
  X(cairo_stroke)                        \
  X(cairo_fill)                          \
  X(cairo_set_source_surface)            \
  X(cairo_paint)                         \
  X(cairo_select_font_face)              \
  X(cairo_set_font_size)                 \
  X(cairo_font_options_create)           \
  X(cairo_font_options_destroy)          \
  X(cairo_font_options_set_antialias)    \
  X(cairo_set_font_options)              \
  X(cairo_font_extents)                  \
  X(cairo_text_extents)                  \
  X(cairo_show_text)                     \
  X(cairo_get_scaled_font)               \
  X(cairo_scaled_font_text_to_glyphs)    \
  X(cairo_glyph_free)                    \
  X(cairo_show_glyphs)                   \
  X(cairo_debug_reset_static_data)

// fontconfig answers whether a font family exists. It is optional: without
// it every family counts as present and cairo substitutes what it lacks.
#define ORBIMETER_FONTCONFIG_ENTRY_POINTS(X) \
  X(FcPatternCreate)                         \
  X(FcPatternDestroy)                        \
  X(FcPatternAddString)                      \
  X(FcPatternGetString)                      \
  X(FcConfigSubstitute)                      \
  X(FcDefaultSubstitute)                     \
  X(FcFontMatch)

struct TCairoApi {
#define ORBIMETER_DECLARE_ENTRY(name) decltype(&::name) name = nullptr;
  ORBIMETER_CAIRO_ENTRY_POINTS(ORBIMETER_DECLARE_ENTRY)
};

struct TFontconfigApi {
  ORBIMETER_FONTCONFIG_ENTRY_POINTS(ORBIMETER_DECLARE_ENTRY)
#undef ORBIMETER_DECLARE_ENTRY
};

// The bound entry points, or null while the service is not loaded. The
// pointers stay valid until the last ReleaseGDIPlus.
const TCairoApi* CairoApi();
// Null when fontconfig is missing or the service is not loaded.
const TFontconfigApi* FontconfigApi();
// Rises with every successful load, so an object made under an earlier
// load is refused by the calls of a later one.
std::uint64_t CairoGeneration();
// For a new graphics object, under the loader's lock: a copy of the entry
// points and the generation, and one more context counted alive (cairo's
// static caches are handed back on unload only when no context could still
// be using them). False, and nothing counted, while not loaded. The copy
// stays callable after the last release: the library stays mapped.
bool AcquireCairoContext(TCairoApi& Api, std::uint64_t& Generation);
// One context fewer, once its cairo objects are destroyed.
void ReleaseCairoContext();

}  // namespace orbimeter
