// SPDX-License-Identifier: MIT
#include "gauge/orbimeter.h"

#include <utility>
#include <vector>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/orbimeter_published.h"
#include "toolkit/controls/timer.h"
#include "toolkit/core/store.h"

namespace orbimeter {

TCustomOrbimeter::TCustomOrbimeter(TComponent* AOwner) : TCustomControl(AOwner) {
  EnsureGaugeClassesRegistered();  // links what form files store of a gauge
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csReplicatable});
  SetDoubleBuffered(true);
  FNeedles = std::make_unique<TNeedles>(this);
  // The scale copies the colour and font the control has now (the toolkit's
  // defaults); the gauge's own colour follows.
  FScale = std::make_unique<TScale>(this);
  // Through the toolkit's setter: its CM_COLORCHANGED reaches the scale.
  SetColor(Default::Color);
  SetHeight(200);
  SetWidth(200);
  const bool designing =
      AOwner && AOwner->ComponentState().Contains(csDesigning) && !AOwner->ComponentState().Contains(csReading);
  if (!AOwner || designing) {
    FNeedles->Add();
    FScale->TicksMajor()->SetCount(10);
    FScale->TicksMajor()->SetLength(15);
    FScale->TicksMinor()->SetCount(4);
    FScale->TicksMinor()->SetLength(10);
  }
}

TCustomOrbimeter::~TCustomOrbimeter() {
  FMotionTimer.reset();
  FScale.reset();
  FNeedles.reset();
}

void TCustomOrbimeter::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) Params.Style |= WS_BORDER;
  if (NewStyleControls && Ctl3D() && FBorderStyle == bsSingle) {
    Params.Style &= ~WS_BORDER;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
  // A resize does not repaint the whole window: WM_WINDOWPOSCHANGED invalidates.
  Params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomOrbimeter::InvalidateScale() {
  if (FScale) FScale->Changed();
}

bool TCustomOrbimeter::UsesParentBackground() { return ParentBackground(); }

void TCustomOrbimeter::SetParentBackground(bool Value) {
  TCustomControl::SetParentBackground(Value);
  InvalidateScale();
}

void TCustomOrbimeter::UpdateNeedleZones() {
  // By ID, taken first: a zone handler may free or add needles meanwhile,
  // and every needle that is still there gets its turn.
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(FNeedles->Count()));
  for (int i = 0; i < FNeedles->Count(); ++i) ids.push_back(FNeedles->Items(i)->ID());
  for (int id : ids)
    if (auto* needle = static_cast<TNeedle*>(FNeedles->FindItemID(id))) needle->UpdateZone();
}

void TCustomOrbimeter::DoNeedleZoneEnter(std::int32_t N, std::int32_t Z) { OnNeedleZoneEnter(this, N, Z); }

void TCustomOrbimeter::DoNeedleZoneExit(std::int32_t N, std::int32_t Z) { OnNeedleZoneExit(this, N, Z); }

void TCustomOrbimeter::ZonesChanged() { UpdateNeedleZones(); }

void TCustomOrbimeter::AnnounceChange(unsigned Parts) {
  if (!ComponentState().Contains(csLoading)) ModelChanged(Parts);
}

void TCustomOrbimeter::AnnounceCollectionChange(const TCollection& Items, unsigned Parts) {
  if (Items.UpdateCount() != 0) return;
  for (int i = 0; i < Items.Count(); ++i) {
    const TCollectionItem* item = Items.Items(i);
    if (!dynamic_cast<const TNeedle*>(item) && !dynamic_cast<const TZone*>(item)) return;
  }
  AnnounceChange(Parts);
}

void TCustomOrbimeter::ModelChanged(unsigned) {}

long double TCustomOrbimeter::Position() const { return FNeedles->Count() >= 1 ? FNeedles->Items(0)->Position() : 0; }

void TCustomOrbimeter::SetPosition(long double Value) {
  if (ComponentState().Contains(csLoading)) {
    FLoadedPosition = Value;
    return;
  }
  if (FNeedles->Count() == 0) return;
  // Not "less than": a NaN compares unordered and becomes Min as well.
  if (!(Value >= FScale->Min())) Value = FScale->Min();
  if (Value > FScale->Max()) Value = FScale->Max();
  FNeedles->Items(0)->SetPosition(Value);
}

// The stored Position, now against the stored scale. A needle 0 that stands
// there already keeps its place, outside the range too: the writer stores
// Position beside the needle's own, and what it wrote reads back the same.
// Then everything read is reported once.
void TCustomOrbimeter::Loaded() {
  TCustomControl::Loaded();
  const std::optional<long double> stored = std::exchange(FLoadedPosition, std::nullopt);
  if (stored && !(*stored == Position())) SetPosition(*stored);
  // What a form describes is shown at rest.
  if (FNeedles->Count() > 0) {
    TNeedle* first = FNeedles->Items(0);
    const bool away = first->Moving() || first->PeakPosition() != first->Position();
    first->Rest();
    first->RestartPeak();
    if (away) InvalidateNeedle(first);
  }
  ModelChanged(mpAll);
}

void TCustomOrbimeter::SetBevelHighLightColor(TColor Value) {
  if (!StoreChanged(FBevelHighLightColor, Value)) return;
  Invalidate();  // the bevels are drawn on every paint, not cached
  AnnounceChange(mpLook);
}

void TCustomOrbimeter::SetBevelShadowColor(TColor Value) {
  if (!StoreChanged(FBevelShadowColor, Value)) return;
  Invalidate();
  AnnounceChange(mpLook);
}

// The frames decide the room left for the dial and for child controls.
void TCustomOrbimeter::FrameChanged() {
  Realign();
  InvalidateScale();
}

void TCustomOrbimeter::SetBevelInner(TBevelCut Value) {
  if (StoreChanged(FBevelInner, Value)) FrameChanged();
}

void TCustomOrbimeter::SetBevelOuter(TBevelCut Value) {
  if (StoreChanged(FBevelOuter, Value)) FrameChanged();
}

void TCustomOrbimeter::SetBevelWidth(std::int32_t Value) {
  if (StoreChanged(FBevelWidth, Value)) FrameChanged();
}

void TCustomOrbimeter::SetBorderWidth(std::int32_t Value) {
  if (StoreChanged(FBorderWidth, Value)) FrameChanged();
}

void TCustomOrbimeter::SetBorderStyle(TBorderStyle Value) {
  if (!StoreChanged(FBorderStyle, Value)) return;
  RecreateWnd();  // CreateParams applies the new border
  AnnounceChange(mpLook);
}

void TCustomOrbimeter::SetCaptionLayout(TCaptionLayout Value) {
  if (StoreChanged(FCaptionLayout, Value)) InvalidateScale();
}

bool TCustomOrbimeter::DrawsAntiAliased() const { return FUseGDIPlus && IsGDIPlusLoaded(); }

void TCustomOrbimeter::SetUseGDIPlus(bool Value) {
  if (StoreChanged(FUseGDIPlus, Value)) InvalidateScale();
}

void TCustomOrbimeter::SetScaleContents(bool Value) {
  if (StoreChanged(FScaleContents, Value)) InvalidateScale();
}

void TCustomOrbimeter::SetNeedles(TNeedles* Value) { FNeedles->Assign(Value); }

void TCustomOrbimeter::SetScale(TScale* Value) { FScale->Assign(Value); }

void TCustomOrbimeter::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_COLORCHANGED:
    case CM_SYSCOLORCHANGE:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
      TCustomControl::WndProc(Message);
      InvalidateScale();
      return;
    case CM_MOUSEENTER:
      TCustomControl::WndProc(Message);
      OnMouseEnter(this);
      return;
    case CM_MOUSELEAVE:
      TCustomControl::WndProc(Message);
      OnMouseLeave(this);
      return;
    case WM_ERASEBKGND:
      // All drawing happens in Paint; the background counts as erased.
      Message.Result = 1;
      return;
    case WM_WINDOWPOSCHANGED:
      // A move changes what lies under the control as much as a resize does.
      if (!ControlState().Contains(csDestroyingHandle)) InvalidateScale();
      TCustomControl::WndProc(Message);
      return;
    default: TCustomControl::WndProc(Message);
  }
}

}  // namespace orbimeter
