// SPDX-License-Identifier: MIT
#pragma once
// What the Qt Quick item shows, as pictures the gauge draws: its face, and
// each visible needle pointing right with where to turn it. prepare runs on
// the GUI thread and draws only what changed; the face becomes the item's
// own texture (updateNode, while the scene graph synchronises and the GUI
// thread waits), each needle a child item (OrbimeterNeedleLayer).
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <vector>

#include "gauge/layout.h"
#include "toolkit/core/types.h"

class QQuickWindow;
class QSGNode;
namespace orbimeter {
class TCustomOrbimeter;
}  // namespace orbimeter

class OrbimeterItemPictures {
 public:
  void faceChanged() { faceStale_ = true; }
  void needlesChanged() { needlesStale_ = true; }

  // Draws what is stale, at the window's device pixel ratio (another ratio
  // than the last makes everything stale). Raises EOutOfResources when a
  // picture would pass the toolkit's pixel budget; that picture is left out.
  void prepare(orbimeter::TCustomOrbimeter& gauge, double pixelRatio);
  QSGNode* updateNode(QSGNode* node, QQuickWindow* window);

  // What a needle's picture is drawn from, but its value.
  struct NeedleLook {
    std::uint32_t Color = 0, KnobColor = 0;
    int Shape = 0, Width = 0, AdjustLength = 0, KnobRadius = 0;
    bool KnobVisible = false, AntiAliased = false;
    double PixelScale = 1;
    orbimeter::TRect Dial;
    orbimeter::TDialLayout Layout;
    QPoint Frame;
    friend bool operator==(const NeedleLook&, const NeedleLook&) = default;
  };
  struct Needle {
    // A new picture only when its look changes.
    NeedleLook Look;
    QImage Picture;
    QRectF Box;           // where the picture lies, pointing right
    QPointF Pivot;        // the centre it turns about
    double Rotation = 0;  // degrees clockwise from pointing right
    bool PictureChanged = false;
  };
  // In the gauge's order; a null picture for a needle that shows nothing.
  std::vector<Needle>& needles() { return needles_; }
  bool smooth() const { return smooth_; }

 private:
  void prepareFace(orbimeter::TCustomOrbimeter& gauge);
  void prepareNeedles(orbimeter::TCustomOrbimeter& gauge);

  bool faceStale_ = true;
  bool needlesStale_ = true;
  QImage face_;
  bool faceImageChanged_ = false;
  std::vector<Needle> needles_;
  bool smooth_ = false;
  double ratio_ = 1;
};
