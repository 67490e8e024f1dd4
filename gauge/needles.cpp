// SPDX-License-Identifier: MIT
#include "gauge/needles.h"

#include <algorithm>

#include "gauge/knob_picture_p.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/store.h"

namespace orbimeter {

// ---- TNeedleCenter ----

TNeedleCenter::TNeedleCenter(TNeedle* Needle) : FNeedle(Needle) {}

TPersistent* TNeedleCenter::GetOwner() { return FNeedle; }

void TNeedleCenter::AssignTo(TPersistent* Dest) {
  // Another kind of target goes to the base class, which decides whether the copy is possible.
  auto* dest = dynamic_cast<TNeedleCenter*>(Dest);
  if (!dest) {
    TPersistent::AssignTo(Dest);
    return;
  }
  dest->SetColor(FColor);
  dest->SetRadius(FRadius);
  dest->SetVisible(FVisible);
}

void TNeedleCenter::RequestRepaint() {
  TCustomOrbimeter* gauge = FNeedle ? FNeedle->Gauge() : nullptr;
  if (!gauge) return;
  // The repaint is asked for at once, but the announcement is held back by the gauge while it
  // loads or while the collection has an open update.
  gauge->InvalidateNeedle(FNeedle);
  gauge->AnnounceCollectionChange(*FNeedle->Collection(), mpNeedles);
}

void TNeedleCenter::SetColor(TColor Value) {
  if (StoreChanged(FColor, Value)) RequestRepaint();
}

void TNeedleCenter::SetRadius(std::int32_t Value) {
  // Clamped before the comparison, so -3 on a knob of radius 0 changes nothing and repaints
  // nothing.
  Value = std::max(Value, 0);
  if (StoreChanged(FRadius, Value)) RequestRepaint();
}

void TNeedleCenter::SetVisible(bool Value) {
  if (StoreChanged(FVisible, Value)) RequestRepaint();
}

// ---- TNeedle ----

TNeedle::TNeedle(TCollection* Collection) : TCollectionItem(Collection) {
  FCenter = std::make_unique<TNeedleCenter>(this);
  // While the base constructor joins the collection, the item is not yet a TNeedle to
  // dynamic_cast, and AnnounceCollectionChange drops such calls; hence the announcement here. The
  // parameter hides the Collection method, so the call is qualified.
  if (TCustomOrbimeter* gauge = Gauge()) gauge->AnnounceCollectionChange(*TCollectionItem::Collection(), mpNeedles);
}

// Callers up the stack hold their own copy of the pointer, so the flag outlives the needle and can
// still be read.
TNeedle::~TNeedle() { *FAlive = false; }

TCustomOrbimeter* TNeedle::Gauge() const {
  const auto* needles = dynamic_cast<const TNeedles*>(Collection());
  return needles ? needles->Gauge() : nullptr;
}

void TNeedle::AssignTo(TPersistent* Dest) {
  auto* dest = dynamic_cast<TNeedle*>(Dest);
  if (!dest) {
    TCollectionItem::AssignTo(Dest);
    return;
  }
  dest->SetCenter(FCenter.get());
  dest->SetColor(FColor);
  // The motion and peak settings go before the position, so that the closing SetPosition already
  // moves the target by the copied rules.
  dest->SetMotion(FMotion);
  dest->SetSettleTime(FSettleTime);
  dest->SetPeakMarker(FPeakMarker);
  dest->SetPeakHold(FPeakHold);
  dest->SetPeakFallRate(FPeakFallRate);
  dest->FCurrentZone = FCurrentZone;
  dest->SetShape(FShape);
  dest->SetVisible(FVisible);
  dest->SetWidth(FWidth);
  dest->SetPosition(FPosition);
}

void TNeedle::SetAdjustLength(std::int32_t Value) {
  if (StoreChanged(FAdjustLength, Value)) Changed(false);
}

void TNeedle::SetCenter(TNeedleCenter* Value) { FCenter->Assign(Value); }

void TNeedle::SetColor(TColor Value) {
  if (StoreChanged(FColor, Value)) Changed(false);
}

void TNeedle::SetPosition(long double Value) {
  if (!(Value < FPosition) && !(Value > FPosition)) return;
  // The way so far was toward the old position.
  CatchUp();
  FPosition = Value;
  FollowPosition();
  // Copied before the handlers run: afterwards FAlive itself may be gone with the needle.
  const std::shared_ptr<const bool> alive = FAlive;
  UpdateZone();
  // Freed by a zone handler: the collection has already reported it.
  if (*alive) Changed(false);
}

void TNeedle::SetShape(TNeedleShape Value) {
  if (StoreChanged(FShape, Value)) Changed(false);
}

void TNeedle::SetVisible(bool Value) {
  if (StoreChanged(FVisible, Value)) Changed(false);
}

void TNeedle::SetWidth(std::int32_t Value) {
  Value = std::max(Value, 1);
  if (StoreChanged(FWidth, Value)) Changed(false);
}

// Needs a gauge with a scale; UpdateZone checks both first.
std::int32_t TNeedle::FindZone() const {
  const TScale* scale = Gauge()->Scale();
  const TZones* zones = scale->Zones();
  long double v = FPosition;
  if (scale->Options().Contains(soZonesAsPercentage)) {
    // A range absorbed to nothing (Min and Max of huge magnitude) reads as 0 %
    // rather than dividing by zero.
    const long double range = scale->Max() - scale->Min();
    // With Min 50 and Max 250, position 100 gives 50 * 100 / 200 = 25 %.
    v = range == 0 ? 0 : (FPosition - scale->Min()) * 100 / range;
  }
  const int count = zones->Count();
  std::int32_t zone = count - 1;
  // At or above, an unordered comparison included.
  for (int i = count - 1; i >= 0; --i)
    if (!(v > zones->PositionAt(i))) zone = i;
  return zone;
}

void TNeedle::UpdateZone() {
  TCustomOrbimeter* gauge = Gauge();
  if (!gauge || !gauge->Scale()) return;
  const std::int32_t zone = FindZone();
  const std::int32_t old = FCurrentZone;
  // A new needle starts at zone 0, so a first evaluation that finds zone 0 raises no enter event.
  if (zone == old) return;
  // Stored first: a handler already sees the new zone.
  FCurrentZone = zone;
  const std::shared_ptr<const bool> alive = FAlive;
  if (old != -1) gauge->DoNeedleZoneExit(Index(), old);
  // Index is asked for again, as the exit handler may have shifted the needle in its collection.
  if (zone != -1 && *alive) gauge->DoNeedleZoneEnter(Index(), zone);
}

// ---- TNeedles ----

TNeedles::TNeedles(TCustomOrbimeter* Gauge) : TCollection(TCollection::ItemClass<TNeedle>()), FGauge(Gauge) {}

TPersistent* TNeedles::GetOwner() { return FGauge; }

void TNeedles::Update(TCollectionItem* Item) {
  TCollection::Update(Item);
  // Changes during loading are not reported one by one; the gauge's Loaded announces everything
  // once at the end.
  if (!FGauge || FGauge->ComponentState().Contains(csLoading)) return;
  if (Item) FGauge->InvalidateNeedle(static_cast<TNeedle*>(Item));
  else FGauge->Invalidate();
  FGauge->AnnounceCollectionChange(*this, mpNeedles);
}

}  // namespace orbimeter
