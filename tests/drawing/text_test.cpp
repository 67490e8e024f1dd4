// SPDX-License-Identifier: MIT
// Font families with their fallback, measured boxes and drawn text.
#include <limits>
#include <string>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "drawing_fixture.h"

namespace orbimeter {

namespace {

// These tests check three things about text: which font family names resolve, how large a string
// measures, and which pixels it inks. Family lookups are judged by status and by the pointer
// handed back, and a missing family leads the wrappers to a second lookup under another name. The
// layout tests build a font, measure or draw through the fixture's graphics object, and release
// the font again. Drawing comes before EndDrawing and pixel checks after it, because the ink is
// read back from the finished image.
struct FamilyCase {
  const char16_t* Name;
  bool Available;
};

// Named in test listings and failures by the family name.
void PrintTo(const FamilyCase& c, std::ostream* os) {
  // Stops at the terminating zero, so an empty name prints nothing. Code units of 128 and above
  // become a question mark, which keeps the listing plain ASCII.
  for (const char16_t* p = c.Name; *p; ++p) *os << (*p < 128 ? static_cast<char>(*p) : '?');
}

class FontFamilyTest : public DrawingTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FontFamilyTest, KnownFamiliesExistAndOthersAreReportedMissing) {
  // Starts as a non-null dummy, so the null check on a missing family passes only if the call
  // itself clears the pointer.
  GpFontFamily* family = reinterpret_cast<GpFontFamily*>(1);
  const GpStatus status = GdipCreateFontFamilyFromName(GetParam().Name, nullptr, &family);
  if (GetParam().Available) {
    EXPECT_EQ(status, Ok);
    EXPECT_NE(family, nullptr);
  } else {
    EXPECT_EQ(status, FontFamilyNotFound);
    EXPECT_EQ(family, nullptr);
  }
  if (family) GdipDeleteFontFamily(family);
}

// The lower-case "liberation serif" shows that lookup ignores case, and the empty name must be
// reported missing like an unknown one.
INSTANTIATE_TEST_SUITE_P(Families, FontFamilyTest,
                         ::testing::Values(FamilyCase{u"Liberation Sans", true}, FamilyCase{u"liberation serif", true},
                                           // Served by fonts of the same metrics under another name.
                                           FamilyCase{u"Arial", true}, FamilyCase{u"Times New Roman", true},
                                           // The classic default font of a form.
                                           FamilyCase{u"MS Sans Serif", false},
                                           FamilyCase{u"No Such Family 7f3a", false}, FamilyCase{u"", false}));

TEST_F(DrawingTest, MissingFamilyFallsBackToArialWithTheWrappers) {
  auto family = std::make_unique<TGPFontFamily>(u"No Such Family 7f3a");
  EXPECT_FALSE(family->IsAvailable());
  EXPECT_EQ(family->GetLastStatus(), FontFamilyNotFound);
  family = std::make_unique<TGPFontFamily>(u"Arial");
  ASSERT_TRUE(family->IsAvailable());
  TGPFont font(family.get(), 16, FontStyleBold, UnitPixel);
  ASSERT_EQ(font.GetLastStatus(), Ok);
  RectF box;
  // The same box is passed as layout rectangle and as result, so the call must cope with both
  // being one object. Length -1 means the text ends at its zero.
  EXPECT_EQ(GdipMeasureString(graphics_, u"42", -1, font.Native(), &box, nullptr, &box, nullptr, nullptr), Ok);
  EXPECT_GT(box.Width, 0);
}

class TextTest : public DrawingTest {
 protected:
  // The caller owns the returned font and must delete it. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  GpFont* MakeFont(float pixels, INT style = FontStyleRegular) {
    GpFontFamily* family = nullptr;
    EXPECT_EQ(GdipCreateFontFamilyFromName(u"Liberation Sans", nullptr, &family), Ok);
    GpFont* font = nullptr;
    EXPECT_EQ(GdipCreateFont(family, pixels, style, UnitPixel, &font), Ok);
    GdipDeleteFontFamily(family);  // the font keeps what it needs
    return font;
  }

  // The origin has no width or height, which sets no limit on the layout. The result must start
  // exactly at that origin; 12.5 is exact in a float, so plain equality holds.
  RectF Measure(const char16_t* text, float pixels, INT style = FontStyleRegular) {
    GpFont* font = MakeFont(pixels, style);
    const RectF origin{12.5f, 7, 0, 0};
    RectF box;
    EXPECT_EQ(GdipMeasureString(graphics_, text, -1, font, &origin, nullptr, &box, nullptr, nullptr), Ok);
    EXPECT_EQ(box.X, 12.5f);
    EXPECT_EQ(box.Y, 7);
    GdipDeleteFont(font);
    return box;
  }

  void Draw(const char16_t* text, float pixels, float x, float y, INT style = FontStyleRegular) {
    GpFont* font = MakeFont(pixels, style);
    const RectF origin{x, y, 0, 0};
    EXPECT_EQ(GdipDrawString(graphics_, text, -1, font, &origin, nullptr, brush_), Ok);
    GdipDeleteFont(font);
  }
};

// At 20 pixels "888" should measure about 33.3 for its digits plus 6.7 for both margins, so 40
// within 1.5.
TEST_F(TextTest, MeasuredBoxGrowsWithTheTextAndTheSize) {
  const RectF one = Measure(u"8", 20), three = Measure(u"888", 20), big = Measure(u"888", 40);
  EXPECT_GT(three.Width, one.Width + 15);
  EXPECT_EQ(three.Height, one.Height);
  EXPECT_NEAR(big.Width, 2 * three.Width, 2);
  EXPECT_NEAR(big.Height, 2 * three.Height, 2);
  // A line is a little taller than the em, as the font's ascent and descent.
  EXPECT_GT(three.Height, 20);
  EXPECT_LT(three.Height, 28);
  // The margin: a sixth of the em on each side, beyond three digits' advance.
  EXPECT_NEAR(three.Width, 3 * 11.1 + 2 * 20 / 6.0, 1.5);
  EXPECT_GT(Measure(u"www", 20, FontStyleBold).Width, Measure(u"www", 20).Width);
  EXPECT_GT(Measure(u"8\n8", 20).Height, 1.9f * one.Height);
  // Empty text gets no margin either: both sides are exactly zero.
  const RectF empty = Measure(u"", 20);
  EXPECT_EQ(empty.Width, 0);
  EXPECT_EQ(empty.Height, 0);
}

TEST_F(TextTest, DrawnTextLiesInsideItsMeasuredBox) {
  AntiAlias();
  ASSERT_EQ(GdipSetTextRenderingHint(graphics_, TextRenderingHintAntiAlias), Ok);
  const RectF box = Measure(u"W8g", 24);
  Draw(u"W8g", 24, 20, 30);
  EndDrawing();
  // Bounds are exclusive, so the fraction is cut and one added: a width of 63.4 would give 84,
  // covering columns 20 to 83.
  const int right = 20 + static_cast<int>(box.Width) + 1, bottom = 30 + static_cast<int>(box.Height) + 1;
  EXPECT_GT(CountInk(20, 30, right, bottom), 100);
  // Equal counts for the whole image and the box mean that no ink lies outside the box.
  EXPECT_EQ(CountInk(), CountInk(20, 30, right, bottom));
  // The margin on the left of the first letter is left blank.
  EXPECT_EQ(CountInk(20, 30, 22, bottom), 0);
}

// The hint in force at each draw decides its glyphs, so one image holds both kinds: one-bit in
// rows 0 to 49, smooth in rows 50 to 99.
TEST_F(TextTest, TextHintChoosesBetweenSmoothAndOneBitGlyphs) {
  ASSERT_EQ(GdipSetTextRenderingHint(graphics_, TextRenderingHintSingleBitPerPixel), Ok);
  Draw(u"Sag", 24, 0, 0);
  ASSERT_EQ(GdipSetTextRenderingHint(graphics_, TextRenderingHintAntiAlias), Ok);
  Draw(u"Sag", 24, 0, 50);
  EndDrawing();
  int oneBit = 0, smooth = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < kSize; ++x) {
      oneBit += Blended(x, y);
      smooth += Blended(x, y + 50);
    }
  EXPECT_EQ(oneBit, 0);
  EXPECT_GT(smooth, 30);
}

TEST_F(TextTest, UnderlineAndStrikeOutAddTheirLines) {
  // "ace" has no descender and no ink at mid-height between its letters'
  // bowls, so each line shows in a band of its own.
  Draw(u"ace", 20, 0, 0);
  Draw(u"ace", 20, 0, 30, FontStyleUnderline);
  Draw(u"ace", 20, 0, 60, FontStyleStrikeout);
  EndDrawing();
  // Scans a band of 30 rows from the bottom up and returns the row relative to its top, so bands
  // can be compared; -1 means no ink.
  auto lowestInk = [&](int top) {
    for (int y = top + 29; y >= top; --y)
      if (CountInk(0, y, kSize, y + 1) > 0) return y - top;
    return -1;
  };
  EXPECT_GT(lowestInk(30), lowestInk(0));
  EXPECT_GT(CountInk(0, 30, kSize, 60), CountInk(0, 0, kSize, 30));
  EXPECT_GT(CountInk(0, 60, kSize, 90), CountInk(0, 0, kSize, 30));
}

TEST_F(TextTest, RefusesWhatItCannotLayOut) {
  GpFont* font = MakeFont(20);
  const RectF origin{};
  RectF box;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RectF far{nan, 0, 0, 0};
  EXPECT_EQ(GdipMeasureString(graphics_, nullptr, -1, font, &origin, nullptr, &box, nullptr, nullptr),
            InvalidParameter);
  // Of the negative lengths, -1 is accepted as zero-terminated, while -2 is refused.
  EXPECT_EQ(GdipMeasureString(graphics_, u"x", -2, font, &origin, nullptr, &box, nullptr, nullptr), InvalidParameter);
  EXPECT_EQ(GdipMeasureString(graphics_, u"x", -1, nullptr, &origin, nullptr, &box, nullptr, nullptr),
            InvalidParameter);
  EXPECT_EQ(GdipDrawString(graphics_, u"x", -1, font, &far, nullptr, brush_), InvalidParameter);
  EXPECT_EQ(GdipDrawString(graphics_, u"x", -1, font, &origin, nullptr, nullptr), InvalidParameter);
  // A lone surrogate is drawn as a replacement character, not refused.
  const char16_t broken[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(GdipDrawString(graphics_, broken, -1, font, &origin, nullptr, brush_), Ok);
  GdipDeleteFont(font);

  GpFontFamily* family = nullptr;
  // Stops the test on failure, so that the refusals below come from size or style and not from a
  // null family.
  ASSERT_EQ(GdipCreateFontFamilyFromName(u"Liberation Sans", nullptr, &family), Ok);
  for (float size : {0.0f, -5.0f, nan, 1e30f}) {
    GpFont* refused = reinterpret_cast<GpFont*>(1);
    EXPECT_EQ(GdipCreateFont(family, size, 0, UnitPixel, &refused), InvalidParameter) << size;
    EXPECT_EQ(refused, nullptr);
  }
  GpFont* refused = nullptr;
  // GDI+ style flags are 1, 2, 4 and 8, so 16 is the first value outside their combinations.
  EXPECT_EQ(GdipCreateFont(family, 10, 16, UnitPixel, &refused), InvalidParameter);
  GdipDeleteFontFamily(family);
}

}  // namespace

}  // namespace orbimeter
