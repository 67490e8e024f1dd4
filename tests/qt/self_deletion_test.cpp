// SPDX-License-Identifier: MIT
// A widget deleted from a slot on one of its own signals, or from one of the
// gauge's own events, as Qt widgets allow: what runs after the emit touches
// nothing freed, and the gauge goes too once its own code has finished.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <functional>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

namespace {

// Hears when the gauge is freed.
class TGaugeFreedWatch : public TComponent {
 public:
  TGaugeFreedWatch() : TComponent(nullptr) {}
  bool Freed = false;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove && AComponent) Freed = true;
    TComponent::Notification(AComponent, Operation);
  }
};

using Deleter = std::function<void()>;

struct SelfDeletionCase {
  const char* Name;
  // Makes the widget delete itself from one signal or event.
  std::function<void(OrbimeterWidget*, Deleter)> Hook;
  // Does what raises it, as a program or a person would.
  std::function<void(OrbimeterWidget*)> Trigger;
};

void PrintTo(const SelfDeletionCase& c, std::ostream* os) { *os << c.Name; }

template <class Signal>
std::function<void(OrbimeterWidget*, Deleter)> OnSignal(Signal signal) {
  return [signal](OrbimeterWidget* w, Deleter del) { QObject::connect(w, signal, [del] { del(); }); };
}

void MoveIntoNextZone(OrbimeterWidget* w) { w->setValue(80); }
// The needle stays at 40 and the zones, in percent of the range, move past it.
void ShrinkTheRange(OrbimeterWidget* w) { w->setMaximum(60); }
void WaitForPaint(OrbimeterWidget* w) {
  const QPointer<OrbimeterWidget> guard(w);
  w->window()->show();
  ASSERT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

class SelfDeletionTest : public ::testing::TestWithParam<SelfDeletionCase> {};

TEST_P(SelfDeletionTest, FromItsOwnSignalsAndEvents) {
  const SelfDeletionCase& c = GetParam();
  QWidget window;
  auto* w = new OrbimeterWidget(&window);
  TZones* zones = w->gauge()->Scale()->Zones();
  zones->Add()->SetPosition(50);
  zones->Add()->SetPosition(100);
  w->gauge()->Scale()->SetOptions({soZonesAsPercentage});
  w->setValue(40);
  TGaugeFreedWatch watch;
  w->gauge()->FreeNotification(&watch);

  const QPointer<OrbimeterWidget> guard(w);
  c.Hook(w, [&] { delete guard.data(); });
  c.Trigger(w);
  EXPECT_TRUE(guard.isNull());
  // The gauge goes when the event loop comes round, if not at once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.Freed);
  EXPECT_TRUE(window.children().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SelfDeletionTest,
    ::testing::Values(
        SelfDeletionCase{"needleZoneExited", OnSignal(&OrbimeterWidget::needleZoneExited), MoveIntoNextZone},
        SelfDeletionCase{"needleZoneEntered", OnSignal(&OrbimeterWidget::needleZoneEntered), MoveIntoNextZone},
        SelfDeletionCase{"needleZoneExitedByTheRange", OnSignal(&OrbimeterWidget::needleZoneExited), ShrinkTheRange},
        SelfDeletionCase{"valueChanged", OnSignal(&OrbimeterWidget::valueChanged), MoveIntoNextZone},
        SelfDeletionCase{"minimumChangedBeforeMaximumChanged", OnSignal(&OrbimeterWidget::minimumChanged),
                         [](OrbimeterWidget* w) { w->setMinimum(150); }},
        SelfDeletionCase{"maximumChanged", OnSignal(&OrbimeterWidget::maximumChanged), ShrinkTheRange},
        SelfDeletionCase{"captionChanged", OnSignal(&OrbimeterWidget::captionChanged),
                         [](OrbimeterWidget* w) { w->setCaption("Flow"); }},
        SelfDeletionCase{"antialiasedChanged", OnSignal(&OrbimeterWidget::antialiasedChanged),
                         [](OrbimeterWidget* w) { w->setAntialiased(true); }},
        SelfDeletionCase{"painted", OnSignal(&OrbimeterWidget::painted), WaitForPaint},
        SelfDeletionCase{"OnNeedleZoneExit",
                         [](OrbimeterWidget* w, Deleter del) {
                           w->gauge()->OnNeedleZoneExit =
                               TNeedleZoneEvent([del](TObject*, std::int32_t, std::int32_t) { del(); });
                         },
                         ShrinkTheRange},
        SelfDeletionCase{"OnNeedleZoneEnter",
                         [](OrbimeterWidget* w, Deleter del) {
                           w->gauge()->OnNeedleZoneEnter =
                               TNeedleZoneEvent([del](TObject*, std::int32_t, std::int32_t) { del(); });
                         },
                         MoveIntoNextZone},
        SelfDeletionCase{
            "OnPaint",
            [](OrbimeterWidget* w, Deleter del) { w->gauge()->OnPaint = TNotifyEvent([del](TObject*) { del(); }); },
            WaitForPaint},
        SelfDeletionCase{
            "OnClick",
            [](OrbimeterWidget* w, Deleter del) { w->gauge()->OnClick = TNotifyEvent([del](TObject*) { del(); }); },
            [](OrbimeterWidget* w) {
              w->window()->show();
              ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
              QTest::mouseClick(WidgetOf(w->gauge()), Qt::LeftButton, {}, QPoint(100, 100));
            }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace orbimeter
