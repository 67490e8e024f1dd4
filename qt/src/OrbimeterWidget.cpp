#include "orbimeter/OrbimeterWidget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSizePolicy>
#include <QToolTip>
#include <cmath>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "orbimeter_accessible.h"
#include "orbimeter_views.h"
#include "toolkit/controls/foreign_host_qt.h"

namespace {

// The gauge's default size, which a layout offers the widget first.
constexpr int kPreferredExtent = 200;
// Below this the frames and the knob leave little of a dial.
constexpr int kMinimumExtent = 48;

// The drawing service is started for the gauges when the program did not
// start it, and stopped when the Qt application that they lived in goes.
void EnsureDrawingService() {
  StartGdiPlusOnDemand();
  static QPointer<QCoreApplication> stopsWith;
  if (stopsWith == QCoreApplication::instance()) return;
  stopsWith = QCoreApplication::instance();
  qAddPostRoutine(StopGdiPlusOnDemand);
}

}  // namespace

// The gauge that reports to its widget. The widget takes none of the gauge's
// events: those stay free for the program.
class OrbimeterWidget::Gauge final : public TOrbimeter {
 public:
  explicit Gauge(OrbimeterWidget* widget) : TOrbimeter(nullptr), widget_(widget) {}
  // The widget is going: nothing is reported any more.
  void Release() { widget_ = nullptr; }

  void DoNeedleZoneEnter(std::int32_t N, std::int32_t Z) override {
    TOrbimeter::DoNeedleZoneEnter(N, Z);
    if (widget_) emit widget_->needleZoneEntered(N, Z);
  }
  void DoNeedleZoneExit(std::int32_t N, std::int32_t Z) override {
    TOrbimeter::DoNeedleZoneExit(N, Z);
    if (widget_) emit widget_->needleZoneExited(N, Z);
  }

 protected:
  void ModelChanged(unsigned Parts) override {
    if (widget_) widget_->announceChanges(Parts);
  }
  // Also a gauge switched to anti-aliased drawing through gauge() finds the
  // service started.
  void Paint() override {
    if (UseGDIPlus()) EnsureDrawingService();
    TOrbimeter::Paint();
    if (widget_) emit widget_->painted(static_cast<double>(PaintTime()));
  }
  void WndProc(TMessage& Message) override {
    TOrbimeter::WndProc(Message);
    if (Message.Msg == CM_CURSORCHANGED && widget_) widget_->setCursor(CursorShapeOf(Cursor()));
  }

 private:
  OrbimeterWidget* widget_;
};

OrbimeterWidget::OrbimeterWidget(QWidget* parent) : QWidget(parent), gauge_(std::make_unique<Gauge>(this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  resize(gauge_->Width(), gauge_->Height());
  // The gauge's window is made now, inside this widget: never a window of
  // its own.
  HostWindowIn(gauge_.get(), this);
  attachOrbimeterAccessibility(*this);
  views_ = std::make_unique<OrbimeterViews>(this, QWidget::staticMetaObject, gauge_.get());
  OrbimeterRegisterErrorTarget(gauge_.get(), this);
  OrbimeterReportErrorsTheQtWay();
}

// The gauge and its window go first, while this is still a whole widget.
OrbimeterWidget::~OrbimeterWidget() {
  gauge_->Release();
  OrbimeterUnregisterErrorTarget(gauge_.get());
  gauge_.reset();
}

TOrbimeter* OrbimeterWidget::gauge() const { return gauge_.get(); }

double OrbimeterWidget::value() const { return static_cast<double>(gauge_->Position()); }
double OrbimeterWidget::minimum() const { return static_cast<double>(gauge_->Scale()->Min()); }
double OrbimeterWidget::maximum() const { return static_cast<double>(gauge_->Scale()->Max()); }
QString OrbimeterWidget::caption() const { return QString::fromStdString(gauge_->Caption()); }
bool OrbimeterWidget::antialiased() const { return gauge_->UseGDIPlus(); }

// The gauge reports every change; announceChanges emits the signals.
void OrbimeterWidget::setValue(double value) { gauge_->SetPosition(value); }

// A limit that crosses the other takes it along before it is stored, where
// the scale itself would stop it short: a form sets the minimum first, and
// a range above the default maximum must still arrive whole.
void OrbimeterWidget::setMinimum(double minimum) {
  TScale* scale = gauge_->Scale();
  if (std::isfinite(minimum) && scale->Max() - minimum < kMinScaleGap) scale->SetMax(minimum + kMinScaleGap);
  scale->SetMin(minimum);
}

void OrbimeterWidget::setMaximum(double maximum) {
  TScale* scale = gauge_->Scale();
  if (std::isfinite(maximum) && maximum - scale->Min() < kMinScaleGap) scale->SetMin(maximum - kMinScaleGap);
  scale->SetMax(maximum);
}

void OrbimeterWidget::setCaption(const QString& caption) {
  if (caption == this->caption()) return;
  gauge_->SetCaption(caption.toStdString());
}

void OrbimeterWidget::setAntialiased(bool antialiased) {
  if (antialiased) EnsureDrawingService();
  gauge_->SetUseGDIPlus(antialiased);
}

QSize OrbimeterWidget::sizeHint() const { return {kPreferredExtent, kPreferredExtent}; }
QSize OrbimeterWidget::minimumSizeHint() const { return {kMinimumExtent, kMinimumExtent}; }
bool OrbimeterWidget::hasHeightForWidth() const { return true; }
int OrbimeterWidget::heightForWidth(int width) const { return width; }

// Mouse-over hints: the gauge's own, when it shows hints; else Qt's.
bool OrbimeterWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && gauge_->ShowHint() && !gauge_->Hint().empty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(gauge_->Hint()), this);
    return true;
  }
  return QWidget::event(e);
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
