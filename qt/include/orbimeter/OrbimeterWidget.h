#pragma once
// The dial gauge as a Qt widget, for any Qt 6 Widgets program: put it in a
// layout like any other widget. It owns one gauge (TOrbimeter, from
// "gauge/orbimeter.h"), whose window fills the widget; the widget's geometry
// is the gauge's. The properties below are what a Qt user changes most; the
// whole gauge (scale, zones, needles, every property) is reached through
// gauge(). Changes made there directly are not announced by the NOTIFY
// signals.
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QEvent;
class QResizeEvent;
class QShowEvent;
class TOrbimeter;

class OrbimeterWidget : public QWidget {
  Q_OBJECT
  // Designer writes a form's properties in this order and uic and QUiLoader
  // set them in it: the limits come before the value that they clamp.
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
  // Needle 0's position, clamped into [minimum, maximum] when written; a NaN
  // is ignored.
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
  // Anti-aliased drawing. The drawing service starts by itself when needed
  // (unless the program started it) and stops when the QApplication goes;
  // without libcairo.so.2 the gauge draws as when this is false.
  Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased NOTIFY antialiasedChanged)

 public:
  explicit OrbimeterWidget(QWidget* parent = nullptr);
  ~OrbimeterWidget() override;

  // The gauge, valid for the widget's life.
  TOrbimeter* gauge() const;

  double value() const;
  double minimum() const;
  double maximum() const;
  QString caption() const;
  bool antialiased() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // A dial is round: as high as it is wide.
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 public slots:
  void setValue(double value);
  // As with Qt's own ranges, a minimum at or above the maximum takes the
  // maximum along (a small gap above it, at least the next double), and the
  // other way round, so that any limits arrive whichever is set first and
  // the range is never empty. Non-finite values are ignored.
  void setMinimum(double minimum);
  void setMaximum(double maximum);
  void setCaption(const QString& caption);
  void setAntialiased(bool antialiased);

 signals:
  void valueChanged(double value);
  void minimumChanged(double minimum);
  void maximumChanged(double maximum);
  void captionChanged(const QString& caption);
  void antialiasedChanged(bool antialiased);
  // A needle (its index in the gauge's Needles) left, or entered, a zone (its
  // index in the scale's Zones); the exit comes first.
  void needleZoneEntered(int needle, int zone);
  void needleZoneExited(int needle, int zone);
  // After every paint of the gauge, with the seconds it took.
  void painted(double seconds);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Gauge;
  void followSize();
  void announceRange(double oldMinimum, double oldMaximum);

  std::unique_ptr<Gauge> gauge_;
};
