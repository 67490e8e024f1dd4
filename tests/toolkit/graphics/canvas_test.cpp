// SPDX-License-Identifier: MIT
#include "toolkit/graphics/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "canvas_fixture.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  canvas_.MoveTo(2, 5);
  canvas_.LineTo(10, 5);
  EXPECT_EQ(At(2, 5), clBlack);
  EXPECT_EQ(At(9, 5), clBlack);
  EXPECT_EQ(At(10, 5), clWhite);
  EXPECT_EQ(canvas_.PenPos(), Point(10, 5));
  EXPECT_EQ(CountInRow(5, clBlack), 8);

  canvas_.MoveTo(20, 20);
  canvas_.LineTo(15, 25);  // diagonal, backwards in x
  for (int i = 0; i < 5; ++i) EXPECT_EQ(At(20 - i, 20 + i), clBlack) << i;
  EXPECT_EQ(At(15, 25), clWhite);

  // A polyline leaves out only its last point; the corners are drawn.
  const std::array<TPoint, 3> corner{{{30, 2}, {30, 8}, {36, 8}}};
  canvas_.Polyline(corner);
  EXPECT_EQ(CountInColumn(30, clBlack), 7);
  EXPECT_EQ(At(35, 8), clBlack);
  EXPECT_EQ(At(36, 8), clWhite);
}

TEST_F(CanvasTest, DashedAndClearPens) {
  canvas_.Pen()->SetStyle(psDot);
  canvas_.MoveTo(0, 3);
  canvas_.LineTo(12, 3);
  EXPECT_EQ(CountInRow(3, clBlack), 6);  // three on, three off
  EXPECT_EQ(At(3, 3), clWhite);
  canvas_.Pen()->SetStyle(psClear);
  canvas_.LineTo(12, 30);
  EXPECT_EQ(CountInColumn(12, clBlack), 0);
}

TEST_F(CanvasTest, EllipseFitsItsBoxWithoutRightAndBottomEdge) {
  canvas_.Brush()->SetColor(clRed);
  canvas_.Ellipse(5, 8, 25, 30);
  // Outline touches columns 5 and 24 and rows 8 and 29, no further.
  EXPECT_GT(CountInColumn(5, clBlack), 0);
  EXPECT_GT(CountInColumn(24, clBlack), 0);
  EXPECT_EQ(CountInColumn(4, clBlack) + CountInColumn(25, clBlack), 0);
  EXPECT_GT(CountInRow(8, clBlack), 0);
  EXPECT_GT(CountInRow(29, clBlack), 0);
  EXPECT_EQ(CountInRow(7, clBlack) + CountInRow(30, clBlack), 0);
  EXPECT_EQ(At(15, 19), clRed);  // filled with the brush
  EXPECT_EQ(At(6, 9), clWhite);  // the box's corner is outside
}

TEST_F(CanvasTest, PolygonFilledWithTheBrushOutlinedWithThePen) {
  canvas_.Brush()->SetColor(clRed);
  const std::array<TPoint, 3> triangle{{{5, 5}, {30, 5}, {5, 30}}};
  canvas_.Polygon(triangle);
  EXPECT_EQ(At(5, 5), clBlack);
  EXPECT_EQ(At(29, 5), clBlack);
  EXPECT_EQ(At(5, 30), clBlack);  // closed: every corner is on the outline
  EXPECT_EQ(At(10, 10), clRed);
  EXPECT_EQ(At(25, 25), clWhite);
  canvas_.Brush()->SetStyle(bsClear);
  canvas_.Pen()->SetColor(clBlue);
  canvas_.Polygon(triangle);
  EXPECT_EQ(At(10, 10), clRed);  // a clear brush leaves the inside alone
  EXPECT_EQ(At(5, 5), clBlue);
}

// Pixels of one colour in the four quadrants around (20, 20), leaving out a
// band of two pixels along each axis.
std::array<int, 4> Quadrants(TColor color, std::function<TColor(int, int)> at) {
  std::array<int, 4> q{};  // upper right, upper left, lower left, lower right
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      if (std::abs(x - 20) < 2 || std::abs(y - 20) < 2 || at(x, y) != color) continue;
      q[y < 20 ? (x > 20 ? 0 : 1) : (x < 20 ? 2 : 3)]++;
    }
  return q;
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromTheFirstRadialPoint) {
  const auto at = [this](int x, int y) { return At(x, y); };
  canvas_.Arc(5, 5, 35, 35, 35, 20, 20, 5);  // from 3 o'clock to 12 o'clock
  auto q = Quadrants(clBlack, at);
  EXPECT_GT(q[0], 5);
  EXPECT_EQ(q[1] + q[2] + q[3], 0);

  canvas_.Pen()->SetColor(clRed);
  canvas_.Arc(5, 5, 35, 35, 20, 5, 35, 20);  // the other three quarters
  q = Quadrants(clRed, at);
  EXPECT_EQ(q[0], 0);
  EXPECT_GT(q[1], 5);
  EXPECT_GT(q[2], 5);
  EXPECT_GT(q[3], 5);

  canvas_.Pen()->SetColor(clBlue);
  canvas_.Arc(5, 5, 35, 35, 30, 10, 40, 0);  // the same direction twice: all of it
  q = Quadrants(clBlue, at);
  for (int n : q) EXPECT_GT(n, 5);
}

TEST_F(CanvasTest, GeometricPenDrawsWideArcsWithFlatEnds) {
  const LOGBRUSH brush{BS_SOLID, static_cast<std::uint32_t>(clRed), 0};
  const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 6, &brush, 0, nullptr);
  ASSERT_NE(pen, nullptr);
  canvas_.Pen()->SetHandle(pen);
  canvas_.Arc(5, 5, 35, 35, 35, 20, 20, 5);
  // The band is centred on the circle (radius 15) and 6 pixels wide.
  EXPECT_EQ(At(34, 17), clRed);
  EXPECT_EQ(At(32, 17), clRed);
  EXPECT_EQ(At(36, 17), clRed);
  EXPECT_EQ(At(38, 17), clWhite);
  EXPECT_EQ(At(29, 17), clWhite);
  // Flat ends: nothing below 3 o'clock or left of 12 o'clock, where a
  // round cap would reach.
  EXPECT_EQ(CountInRow(22, clRed), 0);
  EXPECT_EQ(CountInColumn(17, clRed), 0);
  // Setting a plain property hands the pen back to Color, Width and Style.
  canvas_.Pen()->SetWidth(1);
  EXPECT_EQ(canvas_.Pen()->Handle(), nullptr);
}

struct RefusalCase {
  const char* name;
  std::uint32_t style;
  std::uint32_t width;
  std::uint32_t brushStyle;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PenRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PenRefusal, RefusesWithANullHandle) {
  const RefusalCase& c = GetParam();
  const LOGBRUSH brush{c.brushStyle, 0xFF, 0};
  EXPECT_EQ(ExtCreatePen(c.style, c.width, &brush, 0, nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PenRefusal,
    ::testing::Values(RefusalCase{"Cosmetic", PS_ENDCAP_FLAT, 5, BS_SOLID},
                      RefusalCase{"RoundCaps", PS_GEOMETRIC | PS_ENDCAP_ROUND, 5, BS_SOLID},
                      RefusalCase{"MiterJoins", PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, BS_SOLID},
                      RefusalCase{"ZeroWidth", PS_GEOMETRIC | PS_ENDCAP_FLAT, 0, BS_SOLID},
                      RefusalCase{"WidthBeyond31Bits", PS_GEOMETRIC | PS_ENDCAP_FLAT, 0x80000000u, BS_SOLID},
                      RefusalCase{"HollowBrush", PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, BS_NULL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtCreatePen, ForcedRefusalAndDeletion) {
  const LOGBRUSH brush{BS_SOLID, 0xFF, 0};
  ForceExtCreatePenRefusal(true);
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, &brush, 0, nullptr), nullptr);
  ForceExtCreatePenRefusal(false);
  const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, &brush, 0, nullptr);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->Width, 5u);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, nullptr, 0, nullptr), nullptr);
}

TEST_F(CanvasTest, TextWithClearAndSolidBrush) {
  canvas_.Font()->SetName("Arial");
  canvas_.Font()->SetHeight(-16);
  const std::int32_t w = canvas_.TextWidth("HH"), h = canvas_.TextHeight("HH");
  EXPECT_GT(w, 10);
  EXPECT_GE(h, 16);
  EXPECT_LT(h, 24);
  EXPECT_EQ(canvas_.TextWidth(""), 0);

  canvas_.Brush()->SetColor(clLime);
  canvas_.FillRect(Rect(0, 0, kSize, kSize));
  canvas_.Brush()->SetStyle(bsClear);
  canvas_.TextOut(2, 2, "HH");
  EXPECT_GT(Count(clBlack), 10);
  EXPECT_EQ(Count(clLime) + Count(clBlack), kSize * kSize);  // no box behind the text
  EXPECT_EQ(canvas_.PenPos(), Point(2 + w, 2));

  canvas_.Brush()->SetStyle(bsSolid);
  canvas_.Brush()->SetColor(clYellow);
  canvas_.Font()->SetColor(clRed);
  canvas_.TextOut(2, 20, "HH");
  // The box [2, 2 + w) × [20, 20 + h) is yellow where the text is not.
  EXPECT_EQ(At(2, 20), clYellow);
  EXPECT_EQ(At(2 + w - 1, 20 + h - 1 < kSize ? 20 + h - 1 : kSize - 1), clYellow);
  EXPECT_EQ(At(2 + w, 21), clLime);
  EXPECT_EQ(At(1, 21), clLime);
  EXPECT_EQ(At(2, 19), clLime);
  EXPECT_GT(Count(clRed), 10);
}

TEST_F(CanvasTest, HandleDroppedAndTakenAgain) {
  canvas_.SetHandle(nullptr);
  EXPECT_THROW(canvas_.LineTo(5, 5), EInvalidOperation);
  canvas_.Pen()->SetColor(clRed);  // changed while detached
  canvas_.SetHandle(dc_.get());
  canvas_.MoveTo(0, 1);
  canvas_.LineTo(5, 1);
  EXPECT_EQ(At(0, 1), clRed);

  int changes = 0;
  canvas_.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  canvas_.LineTo(5, 9);
  canvas_.FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(changes, 2);
}

TEST_F(CanvasTest, WindowOriginShiftsDrawing) {
  SetWindowOrgEx(dc_.get(), 10, -5, nullptr);
  canvas_.Brush()->SetColor(clRed);
  canvas_.FillRect(Rect(12, -3, 14, -1));  // device (2, 2) to (4, 4)
  TPoint origin;
  ASSERT_TRUE(GetWindowOrgEx(dc_.get(), &origin));
  EXPECT_EQ(origin, Point(10, -5));
  EXPECT_EQ(canvas_.Pixels(12, -3), clRed);
  SetWindowOrgEx(dc_.get(), 0, 0, nullptr);
  EXPECT_EQ(At(2, 2), clRed);
  EXPECT_EQ(At(3, 3), clRed);
  EXPECT_EQ(At(4, 4), clWhite);
  EXPECT_EQ(At(1, 2), clWhite);
}

TEST_F(CanvasTest, BitBltCopiesBetweenOriginsAndClips) {
  auto source = CreateMemoryDC(10, 10);
  TCanvas sourceCanvas;
  sourceCanvas.SetHandle(source.get());
  sourceCanvas.SetPixels(3, 4, clRed);
  SetWindowOrgEx(source.get(), 2, 0, nullptr);  // device (3, 4) is logical (5, 4)
  SetWindowOrgEx(dc_.get(), -5, -5, nullptr);   // logical (10, 10) is device (15, 15)
  ASSERT_TRUE(BitBlt(dc_.get(), 10, 10, 5, 5, source.get(), 5, 4, SRCCOPY));
  SetWindowOrgEx(dc_.get(), 0, 0, nullptr);
  EXPECT_EQ(At(15, 15), clRed);
  EXPECT_EQ(Count(clRed), 1);

  EXPECT_FALSE(BitBlt(dc_.get(), 0, 0, 5, 5, source.get(), 0, 0, cmSrcAnd));
  EXPECT_TRUE(
      BitBlt(dc_.get(), INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, source.get(), INT32_MAX, INT32_MIN, SRCCOPY));
  EXPECT_EQ(Count(clRed), 1);
}

// Absurd geometry draws what reaches the image. What it costs is measured in
// bench/canvas_draw_bench.cpp, against the same shapes within the image.
TEST_F(CanvasTest, AbsurdCoordinatesAndWidths) {
  canvas_.Brush()->SetColor(clRed);
  canvas_.Ellipse(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000);
  EXPECT_EQ(At(20, 20), clRed);
  canvas_.Arc(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, INT32_MIN, INT32_MIN, 0);
  canvas_.MoveTo(INT32_MIN, 20);
  canvas_.LineTo(INT32_MAX, 21);
  EXPECT_EQ(CountInRow(20, clBlack) + CountInRow(21, clBlack), kSize);

  const LOGBRUSH brush{BS_SOLID, static_cast<std::uint32_t>(clBlue), 0};
  canvas_.Pen()->SetHandle(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 2'000'000'000, &brush, 0, nullptr));
  canvas_.MoveTo(-1'000'000'000, 1'000'000'000);
  canvas_.LineTo(1'000'000'000, 1'000'000'000);  // a billion-pixel-wide band over the image
  EXPECT_EQ(At(5, 5), clBlue);
  canvas_.Arc(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000, 0, 0, 0, 0);
  // A circle of radius a billion whose top passes through the image, 10 wide.
  canvas_.Pen()->SetHandle(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 10, &brush, 0, nullptr));
  canvas_.Brush()->SetColor(clLime);
  canvas_.FillRect(Rect(0, 0, kSize, kSize));
  canvas_.Arc(20 - 1'000'000'000, 20, 20 + 1'000'000'000, 2'000'000'020, 0, 20, 0, 20);
  EXPECT_EQ(At(20, 20), clBlue);
  EXPECT_EQ(At(20, 30), clLime);
  EXPECT_EQ(At(20, 10), clLime);
  canvas_.Brush()->SetColor(clRed);
  canvas_.Pen()->SetWidth(2'000'000'000);
  canvas_.Pen()->SetStyle(psDash);
  const std::array<TPoint, 3> far{{{INT32_MIN, INT32_MIN}, {INT32_MAX, 0}, {0, INT32_MAX}}};
  canvas_.Polygon(far);
  canvas_.Polyline(far);
  canvas_.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  canvas_.TextOut(INT32_MAX, INT32_MAX, "far away");
  canvas_.Font()->SetHeight(INT32_MIN);
  EXPECT_GT(canvas_.TextHeight("x"), 0);
  canvas_.FillRect(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
  EXPECT_EQ(At(39, 39), clRed);
}

// Text is drawn as Qt's drawText draws it in the canvas's aliased font,
// pixel for pixel, wherever it stands: the first time, as it is laid out,
// and from the laid-out text after.
TEST_F(CanvasTest, TextIsDrawnAsQtDrawsIt) {
  struct Face {
    const char* Name;
    std::int32_t Height;
    TFontStyles Style;
  };
  // The underlined one is drawn by drawText itself.
  const Face faces[] = {{"Arial", -13, {}},
                        {"Arial", -24, {fsBold}},
                        {"Times New Roman", -17, {fsItalic}},
                        {"Arial", -15, {fsUnderline}}};
  const std::pair<int, int> places[] = {{2, 2}, {-4, 6}, {kSize - 9, kSize - 11}, {5, -7}};
  for (const Face& face : faces) {
    canvas_.Font()->SetName(face.Name);
    canvas_.Font()->SetHeight(face.Height);
    canvas_.Font()->SetStyle(face.Style);
    canvas_.Font()->SetColor(clNavy);
    QFont font = ToQFont(*canvas_.Font());
    font.setStyleStrategy(QFont::NoAntialias);
    const int ascent = QFontMetrics(font).ascent();
    for (const char* text : {"0", "-12.5", "Agj|W"})
      for (const auto& [x, y] : places)
        for (int round = 0; round < 2; ++round) {
          SCOPED_TRACE(std::string(face.Name) + " \"" + text + "\" at " + std::to_string(x) + "," + std::to_string(y) +
                       " round " + std::to_string(round));
          canvas_.Brush()->SetStyle(bsSolid);
          canvas_.Brush()->SetColor(clWhite);
          canvas_.FillRect(Rect(0, 0, kSize, kSize));
          canvas_.Brush()->SetStyle(bsClear);
          canvas_.TextOut(x, y, text);
          QImage expected(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
          expected.fill(Qt::white);
          {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 128));
            painter.drawText(QPointF(x, y + ascent), QString::fromUtf8(text));
          }
          int differing = 0;
          for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
              const QRgb e = expected.pixel(px, py);
              differing += At(px, py) != RGB(qRed(e), qGreen(e), qBlue(e));
            }
          EXPECT_EQ(differing, 0);
        }
  }
}

}  // namespace

// A letter under a million combining marks is measured and drawn as the
// letter under the first of them: the rest could not show, and shaping
// them all would take the shaper the square of their count.
TEST_F(CanvasTest, TextOfEndlessCombiningMarksCostsWhatCanShow) {
  const std::string acute = "\xCC\x81";  // U+0301
  std::string endless = "a", shown = "a";
  for (int i = 0; i < 1'000'000; ++i) endless += acute;
  for (int i = 0; i < 31; ++i) shown += acute;
  EXPECT_EQ(canvas_.TextWidth(endless), canvas_.TextWidth(shown));
  EXPECT_GT(canvas_.TextWidth(endless + "b"), canvas_.TextWidth(shown));
  canvas_.TextOut(2, 2, endless + "b");
  EXPECT_EQ(canvas_.PenPos().X, 2 + canvas_.TextWidth(shown + "b"));
}

}  // namespace orbimeter
