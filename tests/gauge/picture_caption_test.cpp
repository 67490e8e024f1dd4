// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "render_probe.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

class PictureCaption : public RenderTest {};
INSTANTIATE_BOTH_PATHS(PictureCaption);

// 20 × 10: lime on the left, red on the right; the bottom-left pixel (lime)
// is the transparent colour.
void TwoColourPicture(TPicture* picture) {
  // The bitmap ends with this function while the picture is painted later, so Assign has to give
  // the picture content of its own.
  TBitmap bitmap;
  bitmap.SetSize(20, 10);
  bitmap.Canvas()->Brush()->SetColor(clLime);
  bitmap.Canvas()->FillRect(Rect(0, 0, 10, 10));
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(Rect(10, 0, 20, 10));
  picture->Assign(&bitmap);
}

TEST_P(PictureCaption, PicturePlacedByTheOptions) {
  struct Probe {
    int X, Y;
    TColor Expected;
  };
  struct Case {
    const char* Name;
    TScaleOptions Options;
    std::vector<Probe> Probes;
  };
  // On a 250 × 250 image the centred picture starts at ((250 - 20) / 2, (250 - 10) / 2) = (115,
  // 120), so x = 120 is lime, 130 is red and 113 is still background. Stretched, the two colours
  // meet at x = 125.
  const Case cases[] = {
      {"natural size at the corner", {}, {{5, 5, clLime}, {15, 5, clRed}, {25, 5, clWhite}, {5, 12, clWhite}}},
      {"centred", {soPictureCenter}, {{120, 125, clLime}, {130, 125, clRed}, {113, 125, clWhite}, {5, 5, clWhite}}},
      {"stretched", {soPictureStretch}, {{2, 2, clLime}, {62, 125, clLime}, {187, 125, clRed}, {247, 247, clRed}}},
      {"stretch wins over centre", {soPictureStretch, soPictureCenter}, {{62, 125, clLime}, {187, 125, clRed}}},
      {"transparent", {soPictureTransparent}, {{5, 5, clWhite}, {15, 5, clRed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each row starts afresh, so that no picture or option carries over from the row before.
    Reset();
    scale->SetVisible(false);  // the picture still shows
    TwoColourPicture(scale->Picture());
    scale->SetOptions(c.Options);
    Paint();
    for (const auto& p : c.Probes) EXPECT_EQ(At(p.X, p.Y), ColorToRGB(p.Expected)) << p.X << ", " << p.Y;
  }
}

// A graphic that reports a change every time it is drawn.
class TNoisyBitmap : public TBitmap {
 public:
  // Assign has to build a graphic of this class and not a plain TBitmap, or the reports would be
  // lost; the dynamic_cast in the test checks that.
  std::unique_ptr<TGraphic> NewEmpty() const override { return std::make_unique<TNoisyBitmap>(); }

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override {
    TBitmap::Draw(Canvas, Rect);
    Changed();
  }
};

TEST_P(PictureCaption, ChangesReportedWhileThePictureDrawsKeepTheImageValid) {
  TNoisyBitmap noisy;
  noisy.SetSize(8, 8);
  scale->Picture()->Assign(&noisy);
  ASSERT_NE(dynamic_cast<TNoisyBitmap*>(scale->Picture()->Graphic()), nullptr);
  Paint();
  // If a report made during drawing counted, each paint would mark its own image stale and the
  // next one would render it again.
  EXPECT_FALSE(scale->NeedsRedraw());
  // Outside drawing, the same report marks the image stale.
  scale->Picture()->Graphic()->SetTransparent(true);
  EXPECT_TRUE(scale->NeedsRedraw());
}

struct InkBox {
  // The box starts inside out, so the first dark pixel sets all four sides through min and max,
  // and a Right still at -1 means that none was found.
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
};

TEST_P(PictureCaption, CaptionBoxForEachLayout) {
  struct Case {
    const char* Name;
    TCaptionLayout Layout;
    std::int32_t Angle, AngleOffset;
  };
  const Case cases[] = {
      {"above the centre", clAboveCenter, 270, 0},
      {"below the centre", clBelowCenter, 270, 0},
      {"above the centre of a turned full circle is below it", clAboveCenter, 360, 180},
      {"top", clTop, 270, 0},
      {"middle", clCenter, 270, 0},
      {"bottom", clBottom, 270, 0},
  };
  // One letter rises to capital height and the other drops below the baseline, so the ink tests
  // the box at both top and bottom.
  const std::string text = "Hg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    // With the scale hidden, the dark pixels come from the caption alone.
    scale->SetVisible(false);
    scale->SetAngle(c.Angle);
    scale->SetAngleOffset(c.AngleOffset);
    gauge->Font()->SetColor(clBlack);
    gauge->Font()->SetHeight(-20);
    gauge->SetCaption(text);
    gauge->SetCaptionLayout(c.Layout);
    Paint();

    TBitmap metrics;
    metrics.Canvas()->SetFont(gauge->Font());
    const int w = metrics.Canvas()->TextWidth(text), h = metrics.Canvas()->TextHeight(text);
    const TDialLayout l = Layout();
    // Half the sweep past the start is the middle direction of the dial; for 270 degrees that is
    // StartAngle + 135. The caption's centre lies half a radius along it for "below" and half a
    // radius the opposite way for "above", which is why turning a dial by 180 degrees swaps the
    // two.
    const long double middle = DegToRad(l.StartAngle + c.Angle * 0.5L);
    const int dx = RoundPixel(std::cos(middle) * (l.Radius * 0.5L)),
              dy = RoundPixel(std::sin(middle) * (l.Radius * 0.5L));
    int x = (kSize - w) / 2, y = 0;
    switch (c.Layout) {
      case clAboveCenter:
        x = l.CenterX - dx - w / 2;
        y = l.CenterY - dy - h / 2;
        break;
      case clBelowCenter:
        x = l.CenterX + dx - w / 2;
        y = l.CenterY + dy - h / 2;
        break;
      case clTop: y = 0; break;
      case clCenter: y = (kSize - h) / 2; break;
      case clBottom: y = kSize - h; break;
    }
    InkBox ink;
    for (int py = 0; py < kSize; ++py)
      for (int px = 0; px < kSize; ++px)
        if (Dark(At(px, py))) {
          ink.Left = std::min(ink.Left, px);
          ink.Top = std::min(ink.Top, py);
          ink.Right = std::max(ink.Right, px);
          ink.Bottom = std::max(ink.Bottom, py);
        }
    // Without ink the box still has its starting values and the checks below would mean nothing,
    // so the test stops here.
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.Left, x);
    EXPECT_LT(ink.Right, x + w);
    EXPECT_GE(ink.Top, y);
    EXPECT_LT(ink.Bottom, y + h);
    // The glyphs fill most of the box's width, so the box is not just large.
    EXPECT_GT(ink.Right - ink.Left, w / 2);
  }
}

TEST_P(PictureCaption, EmptyCaptionDrawsNothing) {
  scale->SetVisible(false);
  gauge->SetCaption("");
  for (TCaptionLayout layout : {clAboveCenter, clBelowCenter, clBottom, clCenter, clTop}) {
    gauge->SetCaptionLayout(layout);
    Paint();
    // Anything other than the white background counts as ink here, not just dark pixels.
    int ink = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) ink += At(x, y) != ColorToRGB(clWhite);
    EXPECT_EQ(ink, 0) << int(layout);
  }
}

}  // namespace

}  // namespace orbimeter
