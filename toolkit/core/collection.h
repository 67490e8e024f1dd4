// SPDX-License-Identifier: MIT
#pragma once
// Collections: ordered lists of persistent items of one item class, with an
// update counter that gathers many changes into one report.
//
// Ownership. A collection owns its items. An item joins a collection in its
// constructor (`new TZone(zones)`, or `zones->Add()`), so the pointer the
// caller gets back is a reference; deleting it (or Delete(Index)) takes the
// item out of the collection first. An item created without a collection
// belongs to its creator until SetCollection hands it to one.
//
// Reports. Every change reaches the virtual Update, once, unless an update
// is in progress (UpdateCount() > 0): with the item when only that item
// changed, with nullptr when the list itself changed (an item added, freed
// or moved) or when the outermost EndUpdate closes an update.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/core/api.h"
#include "toolkit/core/persistent.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TCollection;

class ORBIMETER_API TCollectionItem : public TPersistent {
 public:
  // Appends the item to Collection (when given), which reports Update(nullptr)
  // at once outside an update. The derived part does not exist yet then.
  explicit TCollectionItem(TCollection* Collection);
  // Leaves the collection first; the collection then reports Update(nullptr).
  // An exception from that report is dropped, as a destructor cannot pass it
  // on: prefer the collection's Delete, which lets it through.
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Moves the item from its collection to Collection (either may be null);
  // the new collection owns it, or the caller when Collection is null.
  void SetCollection(TCollection* Collection);

  // The position in the collection, -1 without one.
  int Index() const { return collection_ ? index_ : -1; }
  // Moves the item to Index; a real move reports Update(nullptr). An index
  // outside 0..Count-1 raises EListError.
  void SetIndex(int Index);

  // Unique within the collection, never reused: 0, 1, 2 … in order of joining.
  int ID() const { return id_; }

  std::string DisplayName() { return GetDisplayName(); }
  virtual void SetDisplayName(const std::string& Value);

  TPersistent* GetOwner() override;

 protected:
  // The name designers show; the class name by default.
  virtual std::string GetDisplayName();
  // Reports a change of this item (AllItems false: Update(this)) or of the
  // whole collection (AllItems true: Update(nullptr)), unless an update is in
  // progress.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int index_ = -1;  // kept by the collection, so that finding an item costs nothing
  int id_ = 0;
};

// Makes a new item of the collection's item class inside the collection.
using TCollectionItemFactory = std::function<TCollectionItem*(TCollection*)>;

class ORBIMETER_API TCollection : public TPersistent {
 public:
  explicit TCollection(TCollectionItemFactory ItemFactory);
  // The factory for item class T: `TCollection(TCollection::ItemClass<TZone>())`.
  template <class T>
  static TCollectionItemFactory ItemClass() {
    return [](TCollection* c) -> TCollectionItem* { return new T(c); };
  }
  // Frees the items, last first, with the update counter raised: no Update
  // runs during destruction.
  ~TCollection() override;

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError "List index out of bounds (n)" outside 0..Count-1.
  TCollectionItem* Items(int Index) const;
  TCollectionItem* GetItem(int Index) const { return Items(Index); }
  // Copies Value into the item at Index.
  void SetItem(int Index, TCollectionItem* Value);
  TCollectionItem* FindItemID(int ID) const;

  // Appends a new item of the item class and returns it.
  TCollectionItem* Add();
  // A new item at Index (0..Count); outside that, EListError and no item.
  TCollectionItem* Insert(int Index);
  // Frees the item at Index (it has left the collection when its destructor
  // runs), then one Update(nullptr).
  void Delete(int Index);
  // Frees all items inside one update; nothing happens when empty.
  void Clear();

  void BeginUpdate() { ++updateCount_; }
  // The outermost EndUpdate reports Update(nullptr). An unmatched call is
  // ignored.
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }
  // Puts the items in the order of Order, a permutation of them: the result
  // and the reports of setting the Index of Order[0], Order[1] … in turn,
  // in one pass. Anything but a permutation raises EListError and leaves
  // the order alone.
  void Rearrange(std::span<TCollectionItem* const> Order);

  // Runs Work inside BeginUpdate/EndUpdate; EndUpdate runs also when Work
  // throws (an exception from EndUpdate's report then replaces Work's).
  void Updating(const std::function<void()>& Work);

  // From another collection: clears, then adds and copies each source item,
  // all in one update. Anything else: the inherited assignment error.
  void Assign(TPersistent* Source) override;

 protected:
  // Update(nullptr) unless an update is in progress.
  void Changed();
  // What changed: the item, or nullptr for the collection. Does nothing here.
  virtual void Update(TCollectionItem* Item);

 private:
  friend class TCollectionItem;
  // Appends Item, which the collection then owns; no report.
  void InsertItem(TCollectionItem* Item);
  // Takes Item out of the list without a report; the caller owns it.
  std::unique_ptr<TCollectionItem> ExtractItem(TCollectionItem* Item);
  // Gives the items from First on their index again.
  void Renumber(std::size_t First);

  TCollectionItemFactory itemFactory_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int updateCount_ = 0;
  int nextID_ = 0;
};

}  // namespace orbimeter
#pragma GCC visibility pop
