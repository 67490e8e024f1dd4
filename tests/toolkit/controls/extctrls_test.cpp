// SPDX-License-Identifier: MIT
// Panels and shapes, probed in the pixels they paint into a memory device
// context: bevel rings, the border, the face, the parent's background, the
// caption's alignment, and each shape inside its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"

namespace orbimeter {

namespace {

// Paints panels and shapes into a memory device context and compares single pixels with expected
// colours. Rgb resolves a TColor, system colours included, and drops the top byte so that the
// result can be compared with GetPixel. Most tests set up a control, have Painted draw it and look
// at the pixels, the parameterised ones taking their settings and expectations from a case table.
// The last two tests look at state instead: whether a paint is pending after a change, and where
// an aligned child is placed.
std::uint32_t Rgb(TColor c) { return ColorToRGB(c) & 0xFFFFFF; }

// One pixel to check, counted from the top-left corner of the painted control. The colour may be a
// system colour such as clBtnShadow.
struct Probe {
  std::int32_t x, y;
  TColor color;
};

class ExtCtrlsTest : public ::testing::Test {
 protected:
  // Runs before every test, so Initialize is called many times in one process and has to allow for
  // that.
  void SetUp() override { Application->Initialize(); }

  // Paints control at (0, 0) of a fresh memory context of its size.
  static std::unique_ptr<TDeviceContext> Painted(TWinControl& control) {
    // The context takes its size from the control, so the bounds must be set before painting.
    auto dc = CreateMemoryDC(control.Width(), control.Height());
    control.PaintTo(dc.get(), 0, 0);
    return dc;
  }

  static void ExpectProbes(HDC dc, const std::vector<Probe>& probes) {
    // A wrong pixel does not stop the loop, so one run reports all the wrong ones with their
    // positions.
    for (const Probe& p : probes) EXPECT_EQ(GetPixel(dc, p.x, p.y), Rgb(p.color)) << "at " << p.x << ", " << p.y;
  }
};

// From the edge inwards the frame is the outer bevel, the border and the inner bevel. bevelWidth
// is used for each bevel, so with both drawn the face starts at 2 * bevelWidth + borderWidth.
struct BevelCase {
  const char* name;
  TBevelCut outer, inner;
  std::int32_t bevelWidth, borderWidth;
  std::vector<Probe> probes;  // on a 40 x 30 panel coloured clRed
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const BevelCase& c, std::ostream* os) { *os << c.name; }

class PanelBevelTest : public ExtCtrlsTest, public ::testing::WithParamInterface<BevelCase> {};

// Light on the top and left, dark on the right and bottom (the top-right and
// bottom-left corners are dark); the border ring is in the panel's colour.
TEST_P(PanelBevelTest, RingsFromTheOutsideIn) {
  const BevelCase& c = GetParam();
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 40, 30);
  // With the parent's background on, the face need not show the panel's own colour, and the clRed
  // probes rely on it.
  panel.SetParentBackground(false);
  panel.SetColor(clRed);
  panel.SetBevelOuter(c.outer);
  panel.SetBevelInner(c.inner);
  panel.SetBevelWidth(c.bevelWidth);
  panel.SetBorderWidth(c.borderWidth);
  // The temporary context lives until the end of this statement, long enough for the probes to
  // read it.
  ExpectProbes(Painted(panel).get(), c.probes);
}

// The panel's last column is 39 and its last row 29. In OuterBorderInner, row 8 reads from the
// left: 0 and 1 light for the raised outer bevel, 2 red for the border, 3 and 4 dark for the
// lowered inner bevel, 5 the face. From the right it mirrors with light and dark swapped: 39 and
// 38 dark, 37 red, 36 and 35 light, 34 the face. A bevel of 100 stops where the sides meet: with a
// height of 30 that is 15 rings, and (14, 14) lies on the last.
INSTANTIATE_TEST_SUITE_P(
    Bevels, PanelBevelTest,
    ::testing::Values(BevelCase{"DefaultRaised",
                                bvRaised,
                                bvNone,
                                1,
                                0,
                                {{0, 0, clBtnHighlight},
                                 {0, 28, clBtnHighlight},
                                 {38, 0, clBtnHighlight},
                                 {39, 0, clBtnShadow},
                                 {0, 29, clBtnShadow},
                                 {39, 29, clBtnShadow},
                                 {1, 1, clRed},
                                 {38, 28, clRed}}},
                      BevelCase{"Lowered",
                                bvLowered,
                                bvNone,
                                1,
                                0,
                                {{0, 5, clBtnShadow},
                                 {5, 0, clBtnShadow},
                                 {39, 5, clBtnHighlight},
                                 {5, 29, clBtnHighlight},
                                 {1, 5, clRed}}},
                      BevelCase{"None", bvNone, bvNone, 3, 0, {{0, 0, clRed}, {39, 29, clRed}}},
                      BevelCase{"SpaceIsThePanelColour", bvSpace, bvNone, 2, 0, {{0, 0, clRed}, {39, 29, clRed}}},
                      BevelCase{"OuterBorderInner",
                                bvRaised,
                                bvLowered,
                                2,
                                1,
                                // BevelWidth applies to both bevels.
                                {{0, 8, clBtnHighlight},
                                 {1, 8, clBtnHighlight},
                                 {2, 8, clRed},
                                 {3, 8, clBtnShadow},
                                 {4, 8, clBtnShadow},
                                 {5, 8, clRed},
                                 {39, 8, clBtnShadow},
                                 {38, 8, clBtnShadow},
                                 {37, 8, clRed},
                                 {36, 8, clBtnHighlight},
                                 {35, 8, clBtnHighlight},
                                 {34, 8, clRed},
                                 {8, 25, clBtnHighlight},
                                 {8, 24, clRed},
                                 {8, 3, clBtnShadow},
                                 {8, 27, clRed}}},
                      BevelCase{"WiderThanThePanelStops",
                                bvRaised,
                                bvNone,
                                100,
                                0,
                                {{0, 0, clBtnHighlight}, {14, 14, clBtnHighlight}, {39, 29, clBtnShadow}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel with ParentBackground shows what its parent paints under it.
TEST_F(ExtCtrlsTest, ParentBackgroundShowsTheParentUnderTheFace) {
  // The form is blue and the panel lime, so the colour of the face tells which of the two was
  // painted there.
  for (bool parentBackground : {true, false}) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 60, 50);
    form.SetColor(clBlue);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(5, 5, 40, 30);
    panel->SetColor(clLime);
    panel->SetParentBackground(parentBackground);
    auto dc = Painted(form);
    // The middle of the panel: 5 + 40 / 2 across and 5 + 30 / 2 down, well clear of the bevel.
    EXPECT_EQ(GetPixel(dc.get(), 25, 20), Rgb(parentBackground ? clBlue : clLime)) << parentBackground;
    EXPECT_EQ(GetPixel(dc.get(), 5, 5), Rgb(clBtnHighlight)) << "the bevel is drawn either way";
  }
}

// An expectedCentre below 0 or above 120 is no position. It tells the test to work the centre out
// from the measured text width, against the left or the right border.
struct AlignmentCase {
  const char* name;
  TAlignment alignment;
  std::int32_t expectedCentre;  // of the ink, on a 120-pixel-wide panel
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

class PanelCaptionTest : public ExtCtrlsTest, public ::testing::WithParamInterface<AlignmentCase> {};

// Finds the smallest box around all pixels that are not white and compares its middle with where
// the caption belongs. The face is white and the bevel is off, so the caption is the only ink.
TEST_P(PanelCaptionTest, CaptionOnOneLineCentredVertically) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 120, 30);
  panel.SetParentBackground(false);
  panel.SetColor(clWhite);
  panel.SetBevelOuter(bvNone);
  panel.SetBorderWidth(2);
  panel.Font()->SetColor(clBlack);
  panel.SetCaption("WWW");
  panel.SetAlignment(GetParam().alignment);
  auto dc = Painted(panel);
  // The box starts inside out, so the first ink pixel sets all four sides. With no ink, right
  // stays below left and the assertion after the loop stops the test.
  std::int32_t left = 120, right = -1, top = 30, bottom = -1;
  for (std::int32_t y = 0; y < 30; ++y)
    for (std::int32_t x = 0; x < 120; ++x)
      if (GetPixel(dc.get(), x, y) != Rgb(clWhite)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left) << "no caption drawn";
  // Measuring with the panel's own font on the same context keeps the expected place right for
  // whatever font the platform supplies. The context is declared earlier and so outlives this
  // canvas.
  TCanvas measure;
  measure.SetHandle(dc.get());
  measure.SetFont(panel.Font());
  const std::int32_t width = measure.TextWidth("WWW");
  // The border of 2 leaves columns 2 to 117 for the text. A caption 40 wide would be centred on 22
  // at the left, on 98 at the right and on 60 in the middle.
  const std::int32_t expected = GetParam().expectedCentre < 0     ? 2 + width / 2
                                : GetParam().expectedCentre > 120 ? 118 - width / 2
                                                                  : GetParam().expectedCentre;
  // The ink of the letters need not fill the measured width or the line height exactly, hence the
  // tolerances.
  EXPECT_NEAR((left + right) / 2.0, expected, 2.5);
  EXPECT_NEAR((top + bottom) / 2.0, 15, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Alignments, PanelCaptionTest,
                         ::testing::Values(AlignmentCase{"Left", taLeftJustify, -1},
                                           AlignmentCase{"Right", taRightJustify, 121},
                                           AlignmentCase{"Centre", taCenter, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shape of 20 by 10 covers columns 10 to 29 and rows 10 to 19 of the panel, so a probe at 30
// across or 20 down is already outside it.
struct ShapeCase {
  const char* name;
  TShapeType shape;
  std::int32_t width, height, penWidth;
  std::vector<Probe> probes;  // in the panel, the shape at (10, 10)
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTest : public ExtCtrlsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Drawn by its parent: red pen, yellow brush, on a white panel.
TEST_P(ShapeTest, DrawsWithinItsBounds) {
  const ShapeCase& c = GetParam();
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 60, 50);
  panel.SetBevelOuter(bvNone);
  panel.SetParentBackground(false);
  panel.SetColor(clWhite);
  auto* shape = new TShape(&panel);
  shape->SetParent(&panel);
  shape->SetBounds(10, 10, c.width, c.height);
  shape->SetShape(c.shape);
  shape->Pen()->SetColor(clRed);
  shape->Pen()->SetWidth(c.penWidth);
  shape->Brush()->SetColor(clYellow);
  ExpectProbes(Painted(panel).get(), c.probes);
}

// A pen of 3 covers pixels 10 to 12, so (13, 13) is the first yellow one and (9, 9) stays white.
// The square's side is the shorter 10, centred in 20: it starts at 10 + (20 - 10) / 2 = 15 and
// ends at 24. The circle fits that same square, so (12, 15) is white although it is within the
// bounds, while the ellipse uses the full width. The rounded rectangle has white corners but red
// at the middle of its edges.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Rectangle",
                  stRectangle,
                  20,
                  10,
                  1,
                  {{10, 10, clRed},
                   {29, 19, clRed},
                   {11, 11, clYellow},
                   {28, 18, clYellow},
                   {30, 10, clWhite},
                   {10, 20, clWhite}}},
        ShapeCase{"ThickPenStaysInside",
                  stRectangle,
                  20,
                  10,
                  3,
                  {{10, 10, clRed},
                   {12, 12, clRed},
                   {13, 13, clYellow},
                   {29, 19, clRed},
                   {9, 9, clWhite},
                   {30, 20, clWhite}}},
        ShapeCase{"SquareTakesTheShorterSideCentred",
                  stSquare,
                  20,
                  10,
                  1,
                  {{15, 10, clRed}, {24, 19, clRed}, {14, 15, clWhite}, {25, 15, clWhite}, {20, 15, clYellow}}},
        ShapeCase{"Circle",
                  stCircle,
                  20,
                  10,
                  1,
                  {{20, 15, clYellow}, {15, 10, clWhite}, {12, 15, clWhite}, {27, 15, clWhite}}},
        ShapeCase{"Ellipse",
                  stEllipse,
                  20,
                  10,
                  1,
                  {{20, 15, clYellow}, {10, 10, clWhite}, {29, 19, clWhite}, {20, 10, clRed}}},
        ShapeCase{"RoundRect",
                  stRoundRect,
                  20,
                  20,
                  1,
                  {{10, 10, clWhite}, {20, 10, clRed}, {10, 20, clRed}, {20, 20, clYellow}, {29, 29, clWhite}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtCtrlsTest, PenAndBrushChangesRepaintTheParent) {
  TPanel panel(nullptr);
  auto* shape = new TShape(&panel);
  shape->SetParent(&panel);
  TPen pen;
  pen.SetColor(clGray);
  TBrush brush;
  brush.SetColor(clSilver);
  // These run in order on one shape, and each must differ from what the earlier ones left: setting
  // a value it already has asks for no repaint, as the repeated SetShape below shows.
  const std::vector<std::function<void()>> changes{
      [&] { shape->Brush()->SetColor(clBlack); }, [&] { shape->Pen()->SetWidth(4); }, [&] { shape->SetPen(&pen); },
      [&] { shape->SetBrush(&brush); }, [&] { shape->SetShape(stCircle); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Painting clears the pending state and the picture itself is dropped. The assertion makes
    // sure of that, so a pending paint afterwards comes from the change alone.
    Painted(panel);
    ASSERT_FALSE(panel.PaintPending());
    changes[i]();
    EXPECT_TRUE(panel.PaintPending()) << "change " << i;
  }
  Painted(panel);
  shape->SetShape(stCircle);  // unchanged
  EXPECT_FALSE(panel.PaintPending());
  EXPECT_EQ(shape->Pen()->Color(), clGray);  // copied, not shared
  pen.SetColor(clRed);
  EXPECT_EQ(shape->Pen()->Color(), clGray);
}

// Controls aligned inside a panel keep clear of its bevels and border.
TEST_F(ExtCtrlsTest, AlignedChildrenStayInsideTheFrame) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 100, 60);
  panel.SetBevelWidth(2);
  panel.SetBevelInner(bvLowered);
  panel.SetBorderWidth(3);
  auto* inner = new TPanel(&panel);
  inner->SetParent(&panel);
  inner->SetAlign(alClient);
  // The default outer bevel 2, the border 3 and the inner bevel 2 make 7 on each side: 100 - 7 =
  // 93 and 60 - 7 = 53.
  EXPECT_EQ(inner->BoundsRect(), Rect(7, 7, 93, 53));
  // Without the outer bevel 5 remain on each side, and the child must move with no further call to
  // align it.
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(inner->BoundsRect(), Rect(5, 5, 95, 55));
}

}  // namespace

}  // namespace orbimeter
