// SPDX-License-Identifier: MIT
#include "toolkit/core/component.h"

#include <algorithm>
#include <cctype>

#include "toolkit/core/list_error_p.h"
#include "toolkit/core/text_case.h"

namespace orbimeter {

namespace {

// Keeps a tree of named components: an owner holds its children through unique_ptr, a child points
// back through owner_, and insertion, removal and destruction keep the two sides in step. SetName
// and InsertComponent check a name against the owner's list before they change anything. News of
// arrivals and departures travels down the tree through Notification. Components elsewhere can ask
// to hear of a destruction through freeNotifies_, whose links are mutual, so whichever partner
// goes first takes itself out of the other's list.
bool IsIdentStart(unsigned char c) { return std::isalpha(c) || c == '_'; }
bool IsIdentChar(unsigned char c) { return std::isalnum(c) || c == '_'; }

}  // namespace

bool IsValidIdent(const std::string& name) {
  if (name.empty() || !IsIdentStart(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return IsIdentChar(static_cast<unsigned char>(c)); });
}

TComponent::TComponent(TComponent* AOwner) {
  // This runs before any derived constructor, so receivers of opInsert meet only the TComponent
  // part of the new object. Its name is still empty and cannot clash.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Each one asked to hear of this destruction; the link is undone on both
  // sides before it is told, so that it cannot be told twice.
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    other->RemoveFreeNotify(this);
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) {
    // Remove clears owner_, so the pointer is kept here for the notification that follows.
    TComponent* owner = owner_;
    owner->Remove(this);
    owner->Notification(this, opRemove);
  }
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == name_) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError("'" + NewName + "' is not a valid component name");
  if (owner_) owner_->ValidateRename(this, name_, NewName);
  ChangeName(NewName);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) ListIndexError(Index);
  return components_[static_cast<std::size_t>(Index)].get();
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  if (AName.empty()) return nullptr;
  for (const auto& c : components_)
    if (SameText(c->name_, AName)) return c.get();
  return nullptr;
}

void TComponent::ValidateRename(const TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) const {
  // A change of letter case alone, such as "Button1" to "BUTTON1", would find the component
  // itself, so it needs no search.
  if (NewName.empty() || SameText(CurName, NewName)) return;
  const TComponent* found = FindComponent(NewName);
  if (found && found != AComponent) throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent == this || AComponent->owner_ == this) return;
  // The check comes before the previous owner lets go; a throw here leaves both lists as they
  // were.
  ValidateRename(AComponent, {}, AComponent->name_);
  std::unique_ptr<TComponent> owned;
  if (TComponent* previous = AComponent->owner_) {
    owned = previous->RemoveComponent(AComponent);
  } else {
    owned.reset(AComponent);
  }
  AComponent->owner_ = this;
  components_.push_back(std::move(owned));
  if (state_.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ != this) return nullptr;
  auto it = std::find_if(components_.begin(), components_.end(),
                         [AComponent](const auto& c) { return c.get() == AComponent; });
  // Ownership moves out before the erase, which would otherwise destroy the component along with
  // its list entry.
  std::unique_ptr<TComponent> owned = std::move(*it);
  components_.erase(it);
  AComponent->owner_ = nullptr;
  Notification(AComponent, opRemove);
  return owned;
}

void TComponent::Remove(TComponent* AComponent) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [AComponent](const auto& c) { return c.get() == AComponent; });
  if (it == components_.end()) return;
  // The component is being destroyed by someone else: let go without freeing.
  static_cast<void>(it->release());
  components_.erase(it);
  AComponent->owner_ = nullptr;
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value) state_.Include(csDesigning);
  else state_.Exclude(csDesigning);
  if (SetChildren)
    for (const auto& c : components_) c->SetDesigning(Value, true);
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  // Children are marked before any of them is freed; their own destructors call this again and
  // return at once.
  for (const auto& c : components_) c->Destroying();
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    // With no owner set, the child's destructor skips Remove and the owner's notification, as its
    // entry has already been popped.
    last->owner_ = nullptr;
    last.reset();
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  AddFreeNotify(AComponent);
  // Recording the link on both sides lets either destructor find its partner and leave no dangling
  // pointer.
  AComponent->AddFreeNotify(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  RemoveFreeNotify(AComponent);
  AComponent->RemoveFreeNotify(this);
}

void TComponent::AddFreeNotify(TComponent* AComponent) {
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
    freeNotifies_.push_back(AComponent);
  state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotify(TComponent* AComponent) {
  std::erase(freeNotifies_, AComponent);
  if (freeNotifies_.empty()) state_.Exclude(csFreeNotification);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // By index, from the end: a receiver may free or remove components.
  for (std::size_t i = components_.size(); i-- > 0;) {
    // The list may have shrunk during the last call: if index 4 of 5 freed two components, index 3
    // is skipped and the walk resumes at 2.
    if (i >= components_.size()) continue;
    components_[i]->Notification(AComponent, Operation);
  }
}

}  // namespace orbimeter
