// SPDX-License-Identifier: MIT
#pragma once
// The coloured bands of a scale. A zone's Position is the upper end of its
// band; the collection keeps the zones in ascending order of Position by
// sorting itself whenever any Position is set.
#include <cstdint>

#include "toolkit/core/api.h"
#include "toolkit/core/collection.h"
#include "toolkit/core/colors.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TCustomOrbimeter;
class TScale;
class TZones;

class ORBIMETER_API TZone : public TCollectionItem {
 public:
  // Joins Collection (which reports at once), then starts in the scale's
  // Color at the scale's Min, visible: stored directly, so it stands last
  // until the next sort.
  explicit TZone(TCollection* Collection);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Upper boundary, in scale units or, with soZonesAsPercentage, in percent of
  // the range. Any value is kept; every assignment re-sorts the collection,
  // the same value included, so the zone may stand at another index after it.
  long double Position() const { return FPosition; }
  void SetPosition(long double Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

 protected:
  // Into another zone: Color, Position, Visible through its setters.
  void AssignTo(TPersistent* Dest) override;

 private:
  TColor FColor = clBlack;
  long double FPosition = 0;
  bool FVisible = true;
};

class ORBIMETER_API TZones : public TCollection {
 public:
  // Scale is the scale that owns the collection; Gauge the gauge that owns the
  // scale (null for a free-standing scale).
  TZones(TCustomOrbimeter* Gauge, TScale* Scale);

  TZone* Add() { return static_cast<TZone*>(TCollection::Add()); }
  TZone* Items(int Index) const { return static_cast<TZone*>(TCollection::Items(Index)); }
  // The gauge, not the scale.
  TPersistent* GetOwner() override;

  TCustomOrbimeter* Gauge() const { return FGauge; }
  TScale* Scale() const { return FScale; }

  // The Position of zone Index as zone tracking sees it. A zone still in its
  // item constructor (its arrival is being reported) has no Position yet and
  // counts as 0.
  long double PositionAt(int Index) const;

  // Re-orders Collection by CompareZones with the list quicksort. It is not
  // stable: zones with equal Position change places at every sort.
  static void SortZones(TCollection* Collection);
  // 1, −1 or 0 by Position; 1 when either is not a number.
  static int CompareZones(const TZone* Item1, const TZone* Item2);

 protected:
  // Outside loading: the scale image is stale and every needle's zone is
  // looked at again.
  void Update(TCollectionItem* Item) override;

 private:
  TCustomOrbimeter* FGauge = nullptr;
  TScale* FScale = nullptr;
};

}  // namespace orbimeter
#pragma GCC visibility pop
