// SPDX-License-Identifier: MIT
#pragma once
// Orbimeter: a dial gauge control. TCustomOrbimeter holds all state and
// behaviour; TOrbimeter only publishes it. A gauge owns one scale and a
// collection of needles, paints itself from a cached scale image plus the
// needles, and raises events when a needle enters or leaves a zone.
//
// Two strengths of change: whatever shows in the scale image (colour, font,
// caption, caption layout, bevel and border widths, size and position, the
// drawing mode, the parent background) goes through InvalidateScale; the
// needles and the bevel colours only invalidate the control (a needle only
// the part it covered and covers: InvalidateNeedle), and the next paint
// reuses the image.
#include <cstdint>
#include <memory>
#include <optional>

#include "gauge/layout.h"
#include "gauge/needles.h"
#include "gauge/scale.h"
#include "gauge/scale_types.h"
#include "gauge/zones.h"
#include "toolkit/controls/controls.h"
#include "toolkit/core/api.h"
#include "toolkit/core/enum_count.h"
#include "toolkit/core/events.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TTimer;

enum TCaptionLayout : std::uint8_t { clAboveCenter, clBelowCenter, clBottom, clCenter, clTop };
template <>
inline constexpr std::size_t kEnumCount<TCaptionLayout> = clTop + 1;

// Sender is the gauge, N the needle's index in Needles, Z the zone's index in
// Scale.Zones.
using TNeedleZoneEvent = TEvent<TObject*, std::int32_t, std::int32_t>;

// What a change touched, for whoever shows the gauge's state elsewhere: the
// look (the gauge, its scale and tick sets), the needles and their knobs, the
// zones; and, frame by frame, the needles as drawn on their way (displayed
// positions and peak marks). A set of these bits.
enum TModelPart : unsigned { mpLook = 1u, mpNeedles = 2u, mpZones = 4u, mpMotion = 8u, mpAll = 15u };

class ORBIMETER_API TCustomOrbimeter : public TCustomControl {
 public:
  // Without an owner, or on a form in a designer (and not being read from a
  // stored form), the gauge starts with one needle and the designer's ticks.
  explicit TCustomOrbimeter(TComponent* AOwner);
  // Frees the scale, then the needles, then the window.
  ~TCustomOrbimeter() override;

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TColor BevelHighLightColor = clBtnHighlight;
    static constexpr TBevelCut BevelInner = bvNone;
    static constexpr TBevelCut BevelOuter = bvRaised;
    static constexpr TColor BevelShadowColor = clBtnShadow;
    static constexpr std::int32_t BevelWidth = 1;
    static constexpr std::int32_t BorderWidth = 0;
    static constexpr TBorderStyle BorderStyle = bsNone;
    static constexpr TCaptionLayout CaptionLayout = clAboveCenter;
    static constexpr TColor Color = clBtnFace;
    static constexpr bool ScaleContents = false;
    // The extent (the client area's smaller side) at which ScaleContents
    // draws every length as set.
    static constexpr std::int32_t DesignExtent = 200;
  };

  // Marks the scale image stale and repaints.
  virtual void InvalidateScale();
  // Repaints the box the needle covered at the last paint or change and the
  // one it covers now (all of the control while the first is not known).
  virtual void InvalidateNeedle(TNeedle* Needle);
  // Whether the parent's background shows through the dial.
  virtual bool UsesParentBackground();
  // The toolkit's setter, then InvalidateScale even when nothing changed.
  void SetParentBackground(bool Value) override;

  // Every needle's zone again, in needle order.
  void UpdateNeedleZones();
  virtual void DoNeedleZoneEnter(std::int32_t N, std::int32_t Z);
  virtual void DoNeedleZoneExit(std::int32_t N, std::int32_t Z);
  // After every change of the zones.
  virtual void ZonesChanged();
  // Every setter of the gauge and its parts ends here once it stored a new
  // value (the zones' sorting and a needle's zone included). While a form is
  // read nothing is reported; Loaded reports everything once.
  void AnnounceChange(unsigned Parts);
  // The same for a change of the needles or zones. A collection reports an
  // item's arrival from the item's base constructor, before the item is
  // whole: nothing is passed on while an item is being made, nor inside an
  // update of the collection (its end reports); a new item calls this
  // itself once made.
  void AnnounceCollectionChange(const TCollection& Items, unsigned Parts);

  // Needle 0's position; 0 without needles. Writing clamps into the scale's
  // range (a NaN becomes Min) and is ignored without needles. While the
  // gauge is loading, the value waits for Loaded: a form stores Position
  // before the Scale it is clamped against.
  long double Position() const;
  void SetPosition(long double Value);

  TColor BevelHighLightColor() const { return FBevelHighLightColor; }
  void SetBevelHighLightColor(TColor Value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TColor BevelShadowColor() const { return FBevelShadowColor; }
  void SetBevelShadowColor(TColor Value);
  std::int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(std::int32_t Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  std::int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(std::int32_t Value);
  TCaptionLayout CaptionLayout() const { return FCaptionLayout; }
  void SetCaptionLayout(TCaptionLayout Value);
  TNeedles* Needles() const { return FNeedles.get(); }
  // Copies Value into the owned collection.
  void SetNeedles(TNeedles* Value);
  TScale* Scale() const { return FScale.get(); }
  // Copies Value into the owned scale.
  void SetScale(TScale* Value);
  bool UseGDIPlus() const { return FUseGDIPlus; }
  void SetUseGDIPlus(bool Value);
  // Whether it draws anti-aliased now: asked to, and the drawing service is
  // there (without it, it draws on the canvas).
  bool DrawsAntiAliased() const;
  // Fonts, frames, margins, band, ticks, needles and knobs grow and shrink
  // with the gauge, as set at Default::DesignExtent; off, they keep their
  // pixel sizes at every size.
  bool ScaleContents() const { return FScaleContents; }
  void SetScaleContents(bool Value);

  // What Paint lays the dial out in: the client rectangle inside the frames
  // that are drawn; and the dial laid out in such a rectangle.
  TRect DialRect() const;
  TDialLayout DialLayout(const TRect& Inner) const;

  // The clock the needles move by; a steady clock unless one is given (tests
  // give their own). An empty one puts the steady clock back.
  void SetMotionClock(TMotionClock Clock);
  long double MotionNow() const;
  // One frame: every needle's motion and peak mark stepped to the clock's
  // now, the region of each that changed repainted. Returns the seconds until
  // the next frame is needed (0: at the frame rate), none when every needle
  // rests; the frame timer runs for as long as that, then stops.
  std::optional<long double> AdvanceMotion();
  // Whether the frame timer runs.
  bool Animating() const;
  // A needle needs a frame within Seconds (its motion started, or its peak
  // mark will fall): the frame timer runs, sooner if it was waiting longer.
  void MotionNeeded(long double Seconds);
  // What the lengths of the parts (every width, length, margin and font
  // height) were scaled by at the last paint: the device pixel ratio of the
  // surface (the screen's the window is on; 1 elsewhere), times the
  // gauge's size over its design extent under ScaleContents. Paint lays the
  // gauge out in device pixels, so that a gauge at ratio 2 is the picture
  // of one twice the size with ScaleContents on.
  long double PixelScale() const { return FPixelScale; }
  // The dial as the last paint laid it out, in the device pixels of its
  // surface from the client area's corner: where the needles turn and how,
  // at PixelScale. For a front end that draws the needles apart.
  TRect PaintedDialRect() const { return ScaledDialRect(ScaledClientRect()); }
  TDialLayout PaintedDialLayout() const { return ScaledDialLayout(PaintedDialRect(), FPixelScale); }

  // Seconds spent in the last paint; 0 before the first.
  long double PaintTime() const { return FPaintTime; }

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNeedleZoneEvent OnNeedleZoneEnter;
  TNeedleZoneEvent OnNeedleZoneExit;
  // At the end of every paint, PaintTime already updated.
  TNotifyEvent OnPaint;

 protected:
  // The observer's side of AnnounceChange; the gauge itself ignores it.
  virtual void ModelChanged(unsigned Parts);
  void Loaded() override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  // The dial without its needles, as Paint draws it first: what lies under
  // the control (when the scale image is stale), the frames, the scale image.
  // For a front end that shows the needles by other means.
  void PaintFace();
  // Not over the parent's background: the parent paints that in logical
  // pixels.
  bool PaintsAtPixelRatio() override;
  void WndProc(TMessage& Message) override;

 private:
  // The colours of a bevel of the given style: top-left, bottom-right.
  void BevelColors(TBevelCut Cut, TColor& Top, TColor& Bottom) const;
  void PaintParentBackground();
  // Outer bevel, border and inner bevel inside Rect (the client area); the
  // dial goes into DialRect, the same rectangle less the frames.
  void PaintFrames(TRect Rect);
  // The size over the design extent under ScaleContents; 1 otherwise.
  long double ContentScale() const;
  // The client rectangle, DialRect of it and DialLayout at the pixel scale.
  TRect ScaledClientRect() const;
  TRect ScaledDialRect(const TRect& Client) const;
  TDialLayout ScaledDialLayout(const TRect& Inner, long double Scale) const;
  // The boxes a needle covers at the last paint's pixel scale, in logical
  // pixels (rounded outward).
  std::vector<TRect> NeedlePiecesNow(TNeedle* Needle) const;
  void FrameChanged();
  // The frame timer set for a frame within Seconds; none stops it.
  void ScheduleMotion(std::optional<long double> Seconds);

  TColor FBevelHighLightColor = Default::BevelHighLightColor;
  TBevelCut FBevelInner = Default::BevelInner;
  TBevelCut FBevelOuter = Default::BevelOuter;
  TColor FBevelShadowColor = Default::BevelShadowColor;
  std::int32_t FBevelWidth = Default::BevelWidth;
  TBorderStyle FBorderStyle = Default::BorderStyle;
  std::int32_t FBorderWidth = Default::BorderWidth;
  TCaptionLayout FCaptionLayout = Default::CaptionLayout;
  std::unique_ptr<TNeedles> FNeedles;
  std::optional<long double> FLoadedPosition;  // Position as read, until Loaded
  long double FPaintTime = 0;
  long double FPixelScale = 1;
  double FDeviceRatio = 1;  // of the last paint's surface
  bool FScaleContents = Default::ScaleContents;
  std::unique_ptr<TScale> FScale;
  bool FUseGDIPlus = false;
  TMotionClock FMotionClock;
  std::unique_ptr<TTimer> FMotionTimer;  // made when a needle first moves
};

class ORBIMETER_API TOrbimeter : public TCustomOrbimeter {
 public:
  using TCustomOrbimeter::TCustomOrbimeter;
};

}  // namespace orbimeter
#pragma GCC visibility pop
