// SPDX-License-Identifier: MIT
// A gauge whose scale image finds no room in the pixel budget paints on
// without it and says so once in Qt's log; and no paint opens a box, however
// many gauges a program shows and however large one is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gauge_probe.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/modal_seam.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/pixel_budget.h"

namespace orbimeter {

namespace {

// What Qt's log says about images left out, while it lives.
class TImageLog {
 public:
  TImageLog() {
    Current() = this;
    previous_ = qInstallMessageHandler(&Collect);
  }
  ~TImageLog() {
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  std::vector<std::string> Lines;

 private:
  static TImageLog*& Current() {
    static TImageLog* log = nullptr;
    return log;
  }
  static void Collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (Current() && context.category && std::string_view(context.category) == "orbimeter.images")
      Current()->Lines.push_back(message.toStdString());
  }
  QtMessageHandler previous_ = nullptr;
};

// The budget while it lives.
class TBudget {
 public:
  explicit TBudget(std::int64_t Pixels) { SetPixelBudget(Pixels); }
  ~TBudget() { SetPixelBudget(kDefaultPixelBudget); }
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Refused, the scale image is left out (the dial shows the gauge's colour),
// stays stale and is tried again at every paint, each refusal counted for
// those who need the picture whole; the log hears of it once. With room
// again the next paint renders it.
TEST(ImageBudget, AScaleImageWithoutRoomIsLeftOutCountedAndLoggedOnce) {
  TOrbimeter gauge(nullptr);
  gauge.SetName("Tight");
  gauge.SetBounds(0, 0, 200, 200);
  TZone* zone = gauge.Scale()->Zones()->Add();
  zone->SetColor(clRed);
  zone->SetPosition(100);
  gauge.Scale()->SetWidth(60);  // the band reaches the probe below
  auto dc = CreateMemoryDC(200, 200);
  TImageLog log;
  const std::uint64_t refusals = PixelRefusals();
  {
    const TBudget budget(198 * 198 - 1);
    gauge.PaintTo(dc.get(), 0, 0);
    gauge.PaintTo(dc.get(), 0, 0);
  }
  EXPECT_EQ(PixelRefusals(), refusals + 2);
  EXPECT_TRUE(Contains(LastPixelRefusal(), "198 x 198")) << LastPixelRefusal();
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_TRUE(Contains(log.Lines[0], "'Tight'")) << log.Lines[0];
  EXPECT_TRUE(Contains(log.Lines[0], "198 x 198")) << log.Lines[0];
  EXPECT_TRUE(gauge.Scale()->NeedsRedraw());
  // Left of the centre, on the band of the zone that covers the scale.
  const std::uint32_t onBand = GetPixel(dc.get(), 100 - 85, 100);
  EXPECT_EQ(onBand, ColorToRGB(gauge.Color()) & 0xFFFFFF);

  gauge.PaintTo(dc.get(), 0, 0);
  EXPECT_FALSE(gauge.Scale()->NeedsRedraw());
  EXPECT_EQ(gauge.Scale()->Buffer()->Width(), 198);
  EXPECT_EQ(GetPixel(dc.get(), 100 - 85, 100), ColorToRGB(clRed));
  EXPECT_EQ(PixelRefusals(), refusals + 2);
  EXPECT_EQ(log.Lines.size(), 1u);
}

// The off-screen surfaces of paints are no gauge's to keep: a program shows
// as many gauges as it likes. A thousand of 500 x 500 overlap on one window,
// each showing at least a corner; their wide borders keep the scale images
// small, so that the test holds little memory (each ordinary image is
// within the budget on its own).
TEST(ImageBudget, AThousandGaugesOfFiveHundredPixelsPaintWithoutABox) {
  constexpr int kColumns = 40, kRows = 25, kStep = 16, kSize = 500;
  TForm form(nullptr);
  form.SetClientWidth(kColumns * kStep + kSize);
  form.SetClientHeight(kRows * kStep + kSize);
  std::vector<int> paints(kColumns * kRows);
  std::vector<TOrbimeter*> gauges;
  for (int i = 0; i < kColumns * kRows; ++i) {
    auto* gauge = new TOrbimeter(&form);
    gauge->SetParent(&form);
    gauge->SetBounds((i % kColumns) * kStep, (i / kColumns) * kStep, kSize, kSize);
    gauge->SetBorderWidth(200);
    gauge->OnPaint = TNotifyEvent([&paints, i](TObject*) { ++paints[i]; });
    gauges.push_back(gauge);
  }
  TModalAnswerer boxes([](TModalWindow&) {});
  form.Show();
  QApplication::processEvents();
  EXPECT_EQ(boxes.Count(), 0);
  int unpainted = 0;
  for (std::size_t i = 0; i < gauges.size(); ++i)
    if (paints[i] == 0 || gauges[i]->Scale()->NeedsRedraw()) ++unpainted;
  EXPECT_EQ(unpainted, 0);
}

// However it is painted, a gauge too large for its scale image paints its
// frames without it, with no box, and logs once.
TEST(ImageBudget, AGaugeTooLargeForItsScaleImagePaintsWithoutABox) {
  struct Case {
    const char* Name;
    std::int32_t Size;
    std::int64_t Budget;
    bool IntoAPicture;  // else onto the screen, repainted a few times
  };
  const Case cases[] = {
      {"12000 x 12000 on a window", 12000, kDefaultPixelBudget, false},
      {"12000 x 12000 into a picture", 12000, kDefaultPixelBudget, true},
      {"300 x 300 into a picture, under a small budget", 300, 10'000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TBudget budget(c.Budget);
    TImageLog log;
    TModalAnswerer boxes([](TModalWindow&) {});
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(300);
    auto* gauge = new TOrbimeter(&form);
    gauge->SetName("Large");
    gauge->SetParent(&form);
    gauge->SetBounds(0, 0, c.Size, c.Size);
    gauge->SetColor(clGreen);
    gauge->HandleNeeded();
    QImage shown(300, 300, QImage::Format_RGB32);
    shown.fill(Qt::black);
    if (c.IntoAPicture) {
      QPicture picture;
      {
        QPainter painter(&picture);
        WidgetOf(gauge)->render(&painter, QPoint(), QRegion(0, 0, 300, 300));
      }
      QPainter painter(&shown);
      painter.drawPicture(0, 0, picture);
    } else {
      form.Show();
      QApplication::processEvents();
      for (int i = 0; i < 3; ++i) {
        gauge->Invalidate();
        gauge->Update();
      }
      const QPoint at = WidgetOf(gauge)->mapTo(WidgetOf(&form), QPoint(0, 0));
      shown = ShownImage(&form).copy(at.x(), at.y(), 300, 300);
    }
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(log.Lines.size(), 1u);
    // The raised outer bevel, then the gauge's colour where the scale image
    // would be.
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(Qt::white));  // clBtnHighlight
    EXPECT_EQ(QColor(shown.pixel(150, 150)), QColor(Qt::darkGreen));
  }
}

}  // namespace

}  // namespace orbimeter
