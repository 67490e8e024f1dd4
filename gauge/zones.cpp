// SPDX-License-Identifier: MIT
#include "gauge/zones.h"

#include <cmath>
#include <vector>

#include "gauge/orbimeter.h"
#include "toolkit/core/store.h"

namespace orbimeter {

// ---- TZone ----

TZone::TZone(TCollection* Collection) : TCollectionItem(Collection) {
  const auto* zones = dynamic_cast<TZones*>(Collection);
  if (const TScale* scale = zones ? zones->Scale() : nullptr) {
    FColor = scale->Color();
    FPosition = scale->Min();
  }
  FVisible = true;
  if (TCustomOrbimeter* gauge = zones ? zones->Gauge() : nullptr) gauge->AnnounceCollectionChange(*zones, mpZones);
}

void TZone::AssignTo(TPersistent* Dest) {
  auto* dest = dynamic_cast<TZone*>(Dest);
  if (!dest) {
    TCollectionItem::AssignTo(Dest);
    return;
  }
  dest->SetColor(FColor);
  dest->SetPosition(FPosition);
  dest->SetVisible(FVisible);
}

void TZone::SetColor(TColor Value) {
  if (StoreChanged(FColor, Value)) Changed(false);
}

void TZone::SetVisible(bool Value) {
  if (StoreChanged(FVisible, Value)) Changed(false);
}

void TZone::SetPosition(long double Value) {
  FPosition = Value;
  if (TCollection* zones = Collection()) zones->Updating([zones] { TZones::SortZones(zones); });
}

// ---- TZones ----

TZones::TZones(TCustomOrbimeter* Gauge, TScale* Scale)
    : TCollection(TCollection::ItemClass<TZone>()), FGauge(Gauge), FScale(Scale) {}

TPersistent* TZones::GetOwner() { return FGauge; }

long double TZones::PositionAt(int Index) const {
  // During the item constructor the item is not yet a TZone, and dynamic_cast
  // says so.
  const auto* zone = dynamic_cast<const TZone*>(TCollection::Items(Index));
  return zone ? zone->Position() : 0;
}

int TZones::CompareZones(const TZone* Item1, const TZone* Item2) {
  const long double p1 = Item1->Position(), p2 = Item2->Position();
  if (std::isnan(p1) || std::isnan(p2)) return 1;
  if (p1 > p2) return 1;
  if (p1 < p2) return -1;
  return 0;
}

namespace {

// The list quicksort, step for step: its treatment of equal keys is part of
// the zones' behaviour.
void QuickSort(std::vector<TZone*>& list, int L, int R) {
  int I;
  do {
    I = L;
    int J = R;
    TZone* P = list[static_cast<std::size_t>(L + (R - L) / 2)];
    if (std::isnan(P->Position())) {
      // Everything compares greater than such a pivot: the scans would find
      // nothing to exchange but item L with itself. Skipping them keeps a
      // list of such zones from costing its length squared.
      I = L + 1;
      L = I;
      continue;
    }
    do {
      // The bounds only matter for items that are not numbers, which compare
      // greater than everything; with ordered keys the pivot stops both
      // scans first.
      while (I < R && TZones::CompareZones(list[static_cast<std::size_t>(I)], P) < 0) ++I;
      while (J > L && TZones::CompareZones(list[static_cast<std::size_t>(J)], P) > 0) --J;
      if (I <= J) {
        std::swap(list[static_cast<std::size_t>(I)], list[static_cast<std::size_t>(J)]);
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) QuickSort(list, L, J);
    L = I;
  } while (I < R);
}

}  // namespace

void TZones::SortZones(TCollection* Collection) {
  std::vector<TZone*> list;
  list.reserve(static_cast<std::size_t>(Collection->Count()));
  for (int i = 0; i < Collection->Count(); ++i) list.push_back(static_cast<TZone*>(Collection->Items(i)));
  if (!list.empty()) QuickSort(list, 0, static_cast<int>(list.size()) - 1);
  // Each zone to its index in turn, in one pass over the collection.
  Collection->Rearrange(std::vector<TCollectionItem*>(list.begin(), list.end()));
}

void TZones::Update(TCollectionItem* Item) {
  TCollection::Update(Item);
  if (FGauge && FGauge->ComponentState().Contains(csLoading)) return;
  if (FScale) FScale->Changed();
  if (FGauge) FGauge->ZonesChanged();
  if (FGauge) FGauge->AnnounceCollectionChange(*this, mpZones);
}

}  // namespace orbimeter
