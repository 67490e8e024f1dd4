// SPDX-License-Identifier: MIT
#pragma once
// The needles of a gauge. Each needle points at its own position, keeps
// track of the zone that position falls in, and has a centre knob.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gauge/motion.h"
#include "toolkit/core/api.h"
#include "toolkit/core/collection.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/enum_count.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/types.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TCanvas;
class TCustomOrbimeter;
class TNeedle;
class TNeedles;

enum TNeedleShape : std::uint8_t { nsArrow, nsStraight };
template <>
inline constexpr std::size_t kEnumCount<TNeedleShape> = nsStraight + 1;

class ORBIMETER_API TNeedleCenter : public TPersistent {
 public:
  explicit TNeedleCenter(TNeedle* Needle);

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TColor Color = clBtnShadow;
    static constexpr std::int32_t Radius = 5;
    static constexpr bool Visible = true;
  };

  // The needle, for designers' property paths.
  TPersistent* GetOwner() override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  std::int32_t Radius() const { return FRadius; }
  void SetRadius(std::int32_t Value);  // at least 0
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

 protected:
  // Into another knob: Color, Radius, Visible through its setters.
  void AssignTo(TPersistent* Dest) override;

 private:
  // The knob is drawn with its needle, never cached: a repaint of the
  // needle is enough, asked for directly, also while loading or inside an
  // update.
  void RequestRepaint();

  TColor FColor = Default::Color;
  TNeedle* FNeedle = nullptr;
  std::int32_t FRadius = Default::Radius;
  bool FVisible = Default::Visible;
};

class TKnobPicture;

class ORBIMETER_API TNeedle : public TCollectionItem {
 public:
  // Joins Collection (which repaints at once), then takes its defaults
  // directly. It counts as being in zone 0 until first evaluated.
  explicit TNeedle(TCollection* Collection);
  ~TNeedle() override;

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TColor Color = clBlack;
    static constexpr TNeedleMotion Motion = nmNone;
    static constexpr long double PeakFallRate = 20;  // percent of the range a second
    static constexpr std::int32_t PeakHold = 1000;   // milliseconds
    static constexpr TPeakMarker PeakMarker = pmNone;
    static constexpr std::int32_t SettleTime = 500;  // milliseconds
    static constexpr TNeedleShape Shape = nsArrow;
    static constexpr bool Visible = true;
    static constexpr std::int32_t Width = 5;
  };

  // The gauge that owns the needle's collection; null outside a gauge.
  TCustomOrbimeter* Gauge() const;

  std::int32_t AdjustLength() const { return FAdjustLength; }
  void SetAdjustLength(std::int32_t Value);
  TNeedleCenter* Center() const { return FCenter.get(); }
  // Copies Value into the owned knob.
  void SetCenter(TNeedleCenter* Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // The zone the needle was last found in; -1 for none.
  std::int32_t CurrentZone() const { return FCurrentZone; }
  // Not clamped to the scale. A value that compares unordered with the
  // stored one (a NaN) counts as equal and is ignored.
  long double Position() const { return FPosition; }
  void SetPosition(long double Value);
  TNeedleShape Shape() const { return FShape; }
  void SetShape(TNeedleShape Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  std::int32_t Width() const { return FWidth; }
  void SetWidth(std::int32_t Value);  // at least 1

  // How the drawn needle follows Position: at once (nmNone), critically
  // damped within SettleTime (nmDamped), or as a volume indicator's pointer
  // (nmBallistics). Zone events follow Position itself, at once.
  TNeedleMotion Motion() const { return FMotion; }
  void SetMotion(TNeedleMotion Value);
  // Milliseconds for nmDamped to cover 99 % of a step; 1 to 60000.
  std::int32_t SettleTime() const { return FSettleTime; }
  void SetSettleTime(std::int32_t Value);
  // Where the needle is drawn: Position, or on its way there.
  long double DisplayedPosition() const { return FShown.Position; }
  // Whether the drawn needle is still on its way.
  bool Moving() const { return FMoving; }
  // Ends the motion where it is going: the needle is drawn at Position now.
  void SettleNow();

  // A mark at the highest (or lowest) position the drawn needle reached,
  // held for PeakHold milliseconds (0 to 3600000), then falling toward the
  // needle by PeakFallRate percent of the scale's range a second (0 to
  // 1000000; 0: it stays). Choosing a marker starts it at the needle.
  TPeakMarker PeakMarker() const { return FPeakMarker; }
  void SetPeakMarker(TPeakMarker Value);
  std::int32_t PeakHold() const { return FPeakHold; }
  void SetPeakHold(std::int32_t Value);
  long double PeakFallRate() const { return FPeakFallRate; }
  void SetPeakFallRate(long double Value);
  // Where the peak mark stands; the displayed position without a marker.
  long double PeakPosition() const { return FPeakMarker == pmNone ? FShown.Position : FPeakShown; }

  // Finds the zone the position falls in; on a change, stores it and raises
  // the gauge's exit (of the old zone) and then enter (of the new one). The
  // enter is left out when the exit's handler freed the needle.
  virtual void UpdateZone();
  // Draws the needle and its knob over the scale. CenterX and CenterY are
  // relative to Rect's top-left corner.
  virtual void Draw(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                    std::int32_t CenterY, std::int32_t Radius);
  // A box that holds every pixel Draw changes with these arguments, on the
  // path it would take (NeedleBounds); empty when it draws nothing.
  TRect Bounds(const TRect& Rect, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
               std::int32_t Radius) const;
  // The same pixels in pieces along a long needle (NeedlePieces) and the
  // peak mark's box; Bounds alone where pieces would not pay.
  std::vector<TRect> Pieces(const TRect& Rect, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                            std::int32_t Radius) const;

 protected:
  // Into another needle: everything but AdjustLength; the zone is copied
  // without events, then the position goes through the setter, last, as its
  // events may free the needle.
  void AssignTo(TPersistent* Dest) override;

 private:
  // The zone index for a compared value, the lowest whose Position is at or
  // above it; the last zone when none is; -1 without zones.
  std::int32_t FindZone() const;
  void RenderCanvas(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                    std::int32_t CenterY, std::int32_t Radius);
  void RenderGdiPlus(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                     std::int32_t CenterY, std::int32_t Radius);
  void DrawPeakMark(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                    std::int32_t CenterY, std::int32_t Radius);
  TRect PeakMarkBox(const TRect& Rect, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                    std::int32_t Radius) const;

  // The motion and the peak mark up to Now; whether what is drawn changed.
  bool AdvanceTo(long double Now);
  // Seconds until the needle needs its next frame (0: at the frame rate);
  // none while it rests.
  std::optional<long double> FrameWait(long double Now) const;
  // After a new Position or motion setting: the drawn needle jumps there or
  // starts on its way, and the gauge's frames run as long as needed.
  void FollowPosition();
  // The motion and the mark up to the clock's now, before a setting changes.
  void CatchUp();
  // At Position, still; the caller repaints.
  void Rest();
  void RestartPeak();
  TPeakRule PeakRule() const;
  long double MotionTolerance() const;
  // The gauge's clock; none outside a gauge.
  std::optional<long double> MotionNow() const;

  // False once the needle is freed. A zone handler may free it; whoever
  // raises the events holds a copy and reads it before touching the needle.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  std::int32_t FAdjustLength = 0;
  TColor FColor = Default::Color;
  std::int32_t FCurrentZone = 0;
  std::unique_ptr<TNeedleCenter> FCenter;
  long double FPosition = 0;
  TNeedleShape FShape = Default::Shape;
  bool FVisible = Default::Visible;
  std::int32_t FWidth = Default::Width;
  TNeedleMotion FMotion = Default::Motion;
  std::int32_t FSettleTime = Default::SettleTime;
  TPeakMarker FPeakMarker = Default::PeakMarker;
  std::int32_t FPeakHold = Default::PeakHold;
  long double FPeakFallRate = Default::PeakFallRate;
  TMotionState FShown;  // the drawn needle
  bool FMoving = false;
  long double FMotionTime = 0;  // the clock's time of FShown and FPeak
  TPeakState FPeak;
  long double FPeakShown = 0;  // where the mark is drawn
  // The anti-aliased knob's picture, made at its first paint.
  std::unique_ptr<TKnobPicture> FKnobPicture;
  // The gauge's record of the boxes the needle covers on the screen, as of
  // its last paint or change; none until then.
  friend class TCustomOrbimeter;
  std::optional<std::vector<TRect>> FShownBounds;
};

class ORBIMETER_API TNeedles : public TCollection {
 public:
  explicit TNeedles(TCustomOrbimeter* Gauge);

  TNeedle* Add() { return static_cast<TNeedle*>(TCollection::Add()); }
  TNeedle* Items(int Index) const { return static_cast<TNeedle*>(TCollection::Items(Index)); }
  TPersistent* GetOwner() override;
  TCustomOrbimeter* Gauge() const { return FGauge; }

 protected:
  // Outside loading: a change of one needle repaints what it covered and
  // covers, any other change the whole gauge; the cached scale image stays
  // valid.
  void Update(TCollectionItem* Item) override;

 private:
  TCustomOrbimeter* FGauge = nullptr;
};

}  // namespace orbimeter
#pragma GCC visibility pop
