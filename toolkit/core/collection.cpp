// SPDX-License-Identifier: MIT
#include "toolkit/core/collection.h"

#include <algorithm>
#include <cassert>

#include "toolkit/core/list_error_p.h"

namespace orbimeter {

// ---- TCollectionItem ----

TCollectionItem::TCollectionItem(TCollection* Collection) {
  try {
    SetCollection(Collection);
  } catch (...) {
    // The report of the arrival failed; the item never was, so the
    // collection must not keep (and later free) it.
    if (collection_) static_cast<void>(collection_->ExtractItem(this).release());
    throw;
  }
}

TCollectionItem::~TCollectionItem() {
  if (!collection_) return;
  TCollection* collection = collection_;
  static_cast<void>(collection->ExtractItem(this).release());
  // A destructor cannot pass an exception on; Delete reports outside one.
  try {
    collection->Changed();
  } catch (...) {}
}

void TCollectionItem::SetCollection(TCollection* Collection) {
  if (Collection == collection_) return;
  // Ownership moves first, reports follow: a report that throws leaves the
  // item in a consistent place.
  TCollection* previous = collection_;
  if (previous) static_cast<void>(previous->ExtractItem(this).release());  // Collection's or the caller's now
  if (Collection) Collection->InsertItem(this);
  if (previous) previous->Changed();
  if (Collection) Collection->Changed();
}

void TCollectionItem::SetIndex(int Index) {
  const int current = this->Index();
  if (current < 0 || current == Index) return;
  auto& items = collection_->items_;
  if (Index < 0 || Index >= static_cast<int>(items.size())) ListIndexError(Index);
  // Rotating keeps the order of every other item, as a remove and insert would.
  const auto from = items.begin() + current;
  const auto to = items.begin() + Index;
  if (current < Index) std::rotate(from, from + 1, to + 1);
  else std::rotate(to, from, from + 1);
  collection_->Renumber(static_cast<std::size_t>(std::min(current, Index)));
  Changed(true);
}

void TCollectionItem::SetDisplayName(const std::string&) { Changed(false); }

std::string TCollectionItem::GetDisplayName() { return ClassName(); }

TPersistent* TCollectionItem::GetOwner() { return collection_; }

void TCollectionItem::Changed(bool AllItems) {
  if (collection_ && collection_->updateCount_ == 0) collection_->Update(AllItems ? nullptr : this);
}

// ---- TCollection ----

TCollection::TCollection(TCollectionItemFactory ItemFactory) : itemFactory_(std::move(ItemFactory)) {}

TCollection::~TCollection() {
  // Raised for good: derived parts are gone, nothing may be reported now.
  ++updateCount_;
  while (!items_.empty()) ExtractItem(items_.back().get()).reset();
}

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  return items_[static_cast<std::size_t>(Index)].get();
}

void TCollection::SetItem(int Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }

TCollectionItem* TCollection::FindItemID(int ID) const {
  for (const auto& item : items_)
    if (item->id_ == ID) return item.get();
  return nullptr;
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = itemFactory_(this);
  assert(item && item->collection_ == this && "the item factory must create the item in this collection");
  return item;
}

TCollectionItem* TCollection::Insert(int Index) {
  if (Index < 0 || Index > Count()) ListIndexError(Index);
  TCollectionItem* item = Add();
  item->SetIndex(Index);
  return item;
}

void TCollection::Delete(int Index) {
  ExtractItem(Items(Index)).reset();
  Changed();
}

void TCollection::Clear() {
  if (items_.empty()) return;
  Updating([this] {
    while (!items_.empty()) ExtractItem(items_.back().get()).reset();
  });
}

void TCollection::EndUpdate() {
  if (updateCount_ == 0) return;
  --updateCount_;
  Changed();
}

void TCollection::Rearrange(std::span<TCollectionItem* const> Order) {
  const std::size_t count = items_.size();
  std::vector<bool> placed(count);
  if (Order.size() != count) throw EListError("The new order is not a permutation of the list");
  for (TCollectionItem* item : Order) {
    if (!item || item->collection_ != this || placed[static_cast<std::size_t>(item->index_)])
      throw EListError("The new order is not a permutation of the list");
    placed[static_cast<std::size_t>(item->index_)] = true;
  }
  // Setting each Index in turn moves an item only when it is not already
  // the first of those still unplaced, in their old order.
  std::fill(placed.begin(), placed.end(), false);
  std::size_t firstUnplaced = 0;
  int moves = 0;
  std::vector<std::unique_ptr<TCollectionItem>> arranged;
  arranged.reserve(count);
  for (TCollectionItem* item : Order) {
    while (firstUnplaced < count && placed[firstUnplaced]) ++firstUnplaced;
    const auto from = static_cast<std::size_t>(item->index_);
    if (from != firstUnplaced) ++moves;
    placed[from] = true;
    arranged.push_back(std::move(items_[from]));
  }
  items_ = std::move(arranged);
  Renumber(0);
  for (int i = 0; i < moves; ++i) Changed();
}

void TCollection::Updating(const std::function<void()>& Work) {
  BeginUpdate();
  try {
    Work();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCollection*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  if (source == this) return;  // clearing first would lose the very items to copy
  Updating([this, source] {
    Clear();
    for (int i = 0; i < source->Count(); ++i) Add()->Assign(source->Items(i));
  });
}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::InsertItem(TCollectionItem* Item) {
  items_.emplace_back(Item);
  Item->collection_ = this;
  Item->index_ = static_cast<int>(items_.size()) - 1;
  Item->id_ = nextID_++;
}

std::unique_ptr<TCollectionItem> TCollection::ExtractItem(TCollectionItem* Item) {
  if (Item->collection_ != this) return nullptr;
  const auto at = static_cast<std::size_t>(Item->index_);
  std::unique_ptr<TCollectionItem> owned = std::move(items_[at]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  Renumber(at);
  Item->collection_ = nullptr;
  Item->index_ = -1;
  return owned;
}

void TCollection::Renumber(std::size_t First) {
  for (std::size_t i = First; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

}  // namespace orbimeter
