#include "toolkit/core/collection.h"

#include <algorithm>
#include <cassert>

#include "toolkit/core/list_error.h"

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
  } catch (...) {
  }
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

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == this) return static_cast<int>(i);
  return -1;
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
  Item->id_ = nextID_++;
}

std::unique_ptr<TCollectionItem> TCollection::ExtractItem(TCollectionItem* Item) {
  auto it = std::find_if(items_.begin(), items_.end(), [Item](const auto& p) { return p.get() == Item; });
  if (it == items_.end()) return nullptr;
  std::unique_ptr<TCollectionItem> owned = std::move(*it);
  items_.erase(it);
  Item->collection_ = nullptr;
  return owned;
}
