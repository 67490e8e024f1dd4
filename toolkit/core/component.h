// SPDX-License-Identifier: MIT
#pragma once
// Components: persistent objects with an owner, a name and a state.
//
// Ownership. A component created with an owner belongs to that owner: the
// owner keeps it in its component list and destroys it in its own destructor,
// last inserted first. Callers write `new TButton(form)` (or the shorter
// `form->Create<TButton>()`); the constructor hands the new component to its
// owner at once, so the pointer returned is a reference, never to be deleted
// while the owner lives unless the caller means to destroy the component
// early: a component destroyed before its owner leaves the owner's list
// first. A component created without an owner belongs to whoever created it
// (hold it in a std::unique_ptr).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/core/api.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/persistent.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

// Raised for invalid or duplicate component names.
class ORBIMETER_API EComponentError : public Exception {
  using Exception::Exception;
};

enum TComponentStateFlag : std::uint8_t {
  csLoading,     // properties are being read from a form; Loaded ends it
  csReading,     // the form reader is filling this component right now
  csWriting,     // the form writer is storing this component
  csDestroying,  // the destructor runs; owned components go next
  csDesigning,   // placed in a designer rather than running
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,  // other components asked to hear of its destruction
  csInline,
  csDesignInstance,
};

// A set of component state flags, bit n for the flag of ordinal n.
class ORBIMETER_API TComponentState {
 public:
  constexpr TComponentState() = default;
  constexpr TComponentState(std::initializer_list<TComponentStateFlag> flags) {
    for (auto f : flags) Include(f);
  }
  constexpr bool Contains(TComponentStateFlag f) const { return (bits_ >> f) & 1u; }
  constexpr void Include(TComponentStateFlag f) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << f)); }
  constexpr void Exclude(TComponentStateFlag f) { bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << f)); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint16_t Bits() const { return bits_; }
  friend constexpr bool operator==(TComponentState, TComponentState) = default;

 private:
  std::uint16_t bits_ = 0;
};

enum TOperation : std::uint8_t { opInsert, opRemove };

class ORBIMETER_API TComponent : public TPersistent {
 public:
  // Hands the new component to AOwner (which then owns it); nullptr for none.
  explicit TComponent(TComponent* AOwner);
  // Destroys the owned components (last inserted first), tells the
  // components that asked for it, and leaves the owner's list.
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() override { return owner_; }

  const std::string& Name() const { return name_; }
  // Renames the component. The name is empty or an identifier, unique
  // (ignoring case) among the owner's components; otherwise EComponentError.
  virtual void SetName(const std::string& NewName);

  std::int64_t Tag() const { return tag_; }
  void SetTag(std::int64_t value) { tag_ = value; }

  // Owned components, in order of insertion.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Raises EListError for an index outside 0..ComponentCount()-1.
  TComponent* Components(int Index) const;
  // The position in the owner's list, -1 without an owner.
  int ComponentIndex() const;
  // The owned component of that name (ignoring case); nullptr when there is
  // none or the name is empty.
  TComponent* FindComponent(const std::string& AName) const;

  // Creates a T owned by this component: `new T(this, args...)`.
  template <class T, class... A>
  T* Create(A&&... args) {
    static_assert(std::is_base_of_v<TComponent, T>, "only components have owners");
    return new T(this, std::forward<A>(args)...);
  }

  // Takes ownership of AComponent, taking it from its previous owner if it
  // has one. On error (duplicate name) ownership stays where it was.
  void InsertComponent(TComponent* AComponent);
  // Gives up ownership of AComponent, which the caller now owns; nullptr
  // when this component does not own it.
  [[nodiscard]] std::unique_ptr<TComponent> RemoveComponent(TComponent* AComponent);

  TComponentState ComponentState() const { return state_; }
  // For the form reader, the form writer and designers.
  void IncludeState(TComponentStateFlag flag) { state_.Include(flag); }
  void ExcludeState(TComponentStateFlag flag) { state_.Exclude(flag); }
  // Starts loading: csLoading until Loaded.
  void Loading() { state_.Include(csLoading); }
  // Called by the form reader when every property of the form is read.
  virtual void Loaded();
  // Marks this component and everything it owns as designed or running.
  void SetDesigning(bool Value, bool SetChildren = true);
  // Sets csDestroying here and on everything owned, before any is freed.
  void Destroying();

  // AComponent will hear Notification(this, opRemove) when this component is
  // destroyed, and the other way round; either may go first.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

 protected:
  // A component was inserted into or removed from this one's owner (or this
  // one), or one that asked for free notification is going away. The owner
  // hears first, then its components last to first (an inserted one among
  // them; a removed one is already out). A component that leaves because it
  // is being destroyed is only partly there: compare its address, call
  // nothing on it. The default forgets a departing component and passes the
  // news to the owned ones.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Destroys the owned components now, last inserted first. A derived class
  // whose owned components reach back into its own fields calls this from
  // its destructor, while those fields still exist.
  void DestroyComponents();
  // Stores the name without checks.
  void ChangeName(const std::string& NewName) { name_ = NewName; }

 private:
  void ValidateRename(const TComponent* AComponent, const std::string& CurName, const std::string& NewName) const;
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void AddFreeNotify(TComponent* AComponent);
  void RemoveFreeNotify(TComponent* AComponent);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::int64_t tag_ = 0;
  TComponentState state_;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TComponent*> freeNotifies_;
};

// Whether a name may be a component name: a letter or '_', then letters,
// digits or '_'.
bool IsValidIdent(const std::string& name);

}  // namespace orbimeter
#pragma GCC visibility pop
