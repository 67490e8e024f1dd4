// SPDX-License-Identifier: MIT
#include "orbimeter/OrbimeterWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSizePolicy>
#include <QToolTip>
#include <utility>

#include "gauge/orbimeter.h"
#include "orbimeter_accessible.h"
#include "orbimeter_front_end.h"
#include "orbimeter_palette.h"
#include "orbimeter_surface.h"
#include "orbimeter_views.h"
#include "toolkit/controls/foreign_host_p.h"
#include "toolkit/graphics/canvas.h"

using namespace orbimeter;

namespace {

// The gauge's default size, which a layout offers the widget first.
constexpr int kPreferredExtent = 200;
// Below this the frames and the knob leave little of a dial.
constexpr int kMinimumExtent = 48;
// The smallest font, in pixels, whose digits stay readable.
constexpr int kReadablePixels = 9;

}  // namespace

// The gauge that reports to its widget. The widget takes none of the gauge's
// events: those stay free for the program.
class OrbimeterWidget::Gauge final : public OrbimeterFrontEndGauge<OrbimeterWidget> {
 public:
  using OrbimeterFrontEndGauge::OrbimeterFrontEndGauge;

  // The widget is going: nothing is reported any more, not even to the
  // gauge's own handlers, and the window leaves the widget now.
  void Release() {
    OrbimeterFrontEndGauge::Release();
    DestroyHandle();
  }

 protected:
  // The announcement runs inside the setter that made the change.
  void ModelChanged(unsigned Parts) override {
    if (!frontEnd_) return;
    const auto inside = depth_.Enter();
    frontEnd_->announceChanges(Parts);
  }
  // Also a gauge switched to anti-aliased drawing through gauge() finds the
  // service started.
  void Paint() override {
    if (UseGDIPlus()) OrbimeterSurface::EnsureDrawingService();
    TOrbimeter::Paint();
    if (frontEnd_) emit frontEnd_->painted(static_cast<double>(PaintTime()));
  }
  // Every message, the paint and the mouse's among them, may end in a
  // handler of the program's.
  void WndProc(TMessage& Message) override {
    const auto inside = depth_.Enter();
    TOrbimeter::WndProc(Message);
    if (Message.Msg == CM_CURSORCHANGED && frontEnd_) frontEnd_->setCursor(CursorShapeOf(Cursor()));
  }
};

OrbimeterWidget::OrbimeterWidget(QWidget* parent) : QWidget(parent), gauge_(std::make_unique<Gauge>(this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  resize(gauge_->Width(), gauge_->Height());
  // The gauge's window is made now, inside this widget: never a window of
  // its own.
  HostWindowIn(gauge_.get(), this);
  OrbimeterPalette::UseSystemColors(*gauge_);
  followPalette();
  followedFont_ = OrbimeterQFont(*gauge_->Font());
  followFont();
  attachOrbimeterAccessibility(*this);
  views_ = std::make_unique<OrbimeterViews>(this, QWidget::staticMetaObject, gauge_.get());
  OrbimeterViews::registerErrorTarget(gauge_.get(), this);
  OrbimeterViews::reportErrorsTheQtWay();
  // With scaleContents the minimum size follows the fonts: layouts are told.
  connect(this, &OrbimeterWidget::scaleContentsChanged, this, &QWidget::updateGeometry);
  connect(this, &OrbimeterWidget::captionFontChanged, this, &QWidget::updateGeometry);
  connect(this, &OrbimeterWidget::labelFontChanged, this, &QWidget::updateGeometry);
}

// The gauge and its window go first, while this is still a whole widget. A
// widget deleted from one of the gauge's events or signals leaves the gauge
// to finish that event; it goes later.
OrbimeterWidget::~OrbimeterWidget() {
  gauge_->Release();
  OrbimeterViews::unregisterErrorTarget(gauge_.get());
  const bool insideItsEvent = gauge_->InEvent();
  OrbimeterSurface::DisposeGauge(std::move(gauge_), insideItsEvent);
}

TOrbimeter* OrbimeterWidget::gauge() const { return gauge_.get(); }

QSize OrbimeterWidget::sizeHint() const { return {kPreferredExtent, kPreferredExtent}; }
// With the contents scaled, as small as the smaller of the caption's and
// the labels' fonts stays readable.
QSize OrbimeterWidget::minimumSizeHint() const {
  if (!gauge_->ScaleContents()) return {kMinimumExtent, kMinimumExtent};
  const int font = std::max(std::min(FontPixelSize(*gauge_->Font()), FontPixelSize(*gauge_->Scale()->Font())), 1);
  const int extent = std::max(kMinimumExtent, (TOrbimeter::Default::DesignExtent * kReadablePixels + font - 1) / font);
  return {extent, extent};
}
bool OrbimeterWidget::hasHeightForWidth() const { return true; }
int OrbimeterWidget::heightForWidth(int width) const { return width; }

// Mouse-over hints: the gauge's own, when it shows hints; else Qt's.
bool OrbimeterWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && gauge_->ShowHint() && !gauge_->Hint().empty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(gauge_->Hint()), this);
    return true;
  }
  const bool handled = QWidget::event(e);
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange: followPalette(); break;
    case QEvent::FontChange: followFont(); break;
    default: break;
  }
  return handled;
}

// The caption's and the labels' fonts, while each is the one the widget
// gave it last (the gauge's default at first), take the widget's font where
// one was set on it, passed down by a parent or by a style sheet, or set for
// the whole application, and the gauge's default font again where none is;
// a font set on the gauge or through a property stays.
void OrbimeterWidget::followFont() {
  const TFont defaults;
  const bool applicationFont = QApplication::font() != QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QFont wanted = font().resolveMask() || applicationFont ? font() : OrbimeterQFont(defaults);
  TFont converted;
  converted.Assign(gauge_->Font());
  OrbimeterAssignFont(converted, wanted);
  const QFont next = OrbimeterQFont(converted);
  if (next == followedFont_) return;
  for (TFont* f : {gauge_->Font(), gauge_->Scale()->Font()})
    if (OrbimeterQFont(*f) == followedFont_) OrbimeterAssignFont(*f, wanted);
  followedFont_ = next;
}

// The palette's group for the widget's state: disabled, or the window
// active or not.
void OrbimeterWidget::followPalette() {
  const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                     : isActiveWindow() ? QPalette::Active
                                                        : QPalette::Inactive;
  gauge_->SetSystemColors(OrbimeterPalette::SystemColors(palette(), group));
}

// Qt sends no resize event to a hidden widget until it shows.
void OrbimeterWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  followSize();
}

void OrbimeterWidget::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  followSize();
}

void OrbimeterWidget::followSize() { gauge_->SetBounds(0, 0, width(), height()); }
