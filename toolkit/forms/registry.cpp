// SPDX-License-Identifier: MIT
// The class registry: declarations by name and by C++ type, and the store
// order of each class's published properties.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "toolkit/core/text_case.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

// Keeps one process-wide table of class descriptions, found by C++ type or by name in any letter
// case, and answers questions about a class by walking up its parents. Registration stores each
// TClassInfo in one owning list with two maps pointing into it, then drops the remembered nearest
// matches and raises the generation. An object whose own type is not registered is matched to the
// deepest registered class that accepts it. Parents are looked up by type when needed, so a class
// may be registered before its parent.
void RegisterCoreClasses();

namespace {

struct TRegistry {
  // Owned through unique_ptr so that each TClassInfo keeps its address while the vector grows; the
  // maps and callers hold plain pointers to them.
  std::vector<std::unique_ptr<TClassInfo>> classes;
  std::unordered_map<std::type_index, TClassInfo*> byType;
  std::map<std::string, TClassInfo*> byName;  // upper-cased
  // Nearest registered class of an unregistered dynamic type.
  std::unordered_map<std::type_index, const TClassInfo*> nearest;
  // Bumped by every registration; cached property lists compare with it.
  unsigned generation = 1;
  bool coreRegistered = false;
};

TRegistry& Registry() {
  // Built on the first call, so code that registers during static initialisation finds it ready.
  static TRegistry registry;
  // The toolkit's own classes, on first use: nothing else would link them
  // in. The flag goes first, as registering them comes back here.
  if (!registry.coreRegistered) {
    registry.coreRegistered = true;
    RegisterCoreClasses();
  }
  return registry;
}

}  // namespace

namespace published_detail {

void RangeError(std::int64_t value) { throw EConvertError("Value " + std::to_string(value) + " out of range"); }
void FloatRangeError() { throw EConvertError("Floating-point value out of range"); }
void MethodOwnerError(const std::string& name) {
  throw EInvalidOperation("Method " + name + " does not belong to the root component");
}

}  // namespace published_detail

// Both functions capture the span, not the entries, so the array behind Names must outlive the
// result. The first match wins, and on failure the output argument is left untouched.
TIdentMap IdentsOf(std::span<const TIdentName> Names) {
  return {[Names](std::int64_t value, std::string& ident) {
            for (const TIdentName& n : Names)
              if (n.Value == value) return ident = n.Name, true;
            return false;
          },
          [Names](std::string_view ident, std::int64_t& value) {
            for (const TIdentName& n : Names)
              if (SameText(n.Name, ident)) return value = n.Value, true;
            return false;
          }};
}

TClassInfo& RegisterClassInfo(std::string Name, std::type_index Type, std::optional<std::type_index> ParentType,
                              std::function<bool(const TPersistent&)> IsInstance) {
  TRegistry& r = Registry();
  const std::string key = UpperCase(Name);
  // Both keys are checked before anything is stored, so a refused registration leaves the tables
  // as they were. Names differing only in case collide.
  if (r.byType.contains(Type) || r.byName.contains(key))
    throw EInvalidOperation("Class " + Name + " is already registered");
  auto info = std::make_unique<TClassInfo>(std::move(Name), Type);
  info->ParentType = ParentType;
  info->IsInstance = std::move(IsInstance);
  TClassInfo& result = *info;
  r.classes.push_back(std::move(info));
  r.byType.emplace(Type, &result);
  r.byName.emplace(key, &result);
  // The new class may be a deeper match for a type already looked up, or the first match for one
  // remembered as null.
  r.nearest.clear();
  ++r.generation;
  return result;
}

const TClassInfo* FindClass(std::string_view Name) {
  const TRegistry& r = Registry();
  const auto it = r.byName.find(UpperCase(Name));
  return it == r.byName.end() ? nullptr : it->second;
}

const TClassInfo* GetClassInfo(std::type_index Type) {
  const TRegistry& r = Registry();
  const auto it = r.byType.find(Type);
  return it == r.byType.end() ? nullptr : it->second;
}

const TClassInfo* GetClassInfo(const TPersistent* Instance) {
  if (!Instance) return nullptr;
  const std::type_index type = typeid(*Instance);
  if (const TClassInfo* exact = GetClassInfo(type)) return exact;
  TRegistry& r = Registry();
  // A null result is remembered too, so a type without any registered base is not searched again
  // until the next registration.
  if (const auto it = r.nearest.find(type); it != r.nearest.end()) return it->second;
  // The deepest registered class that the object is an instance of.
  const TClassInfo* best = nullptr;
  // The order of registration does not matter: if B derives from A and an object is accepted by
  // both, B replaces A, but A never replaces B.
  for (const auto& c : r.classes)
    if (c->IsInstance && c->IsInstance(*Instance) && (!best || c->InheritsFrom(best))) best = c.get();
  r.nearest.emplace(type, best);
  return best;
}

// Null for a root class and also for a parent type that is not registered; every walk up the chain
// ends there.
const TClassInfo* TClassInfo::Parent() const { return ParentType ? GetClassInfo(*ParentType) : nullptr; }

// A class counts as its own ancestor; a null ancestor gives false.
bool TClassInfo::InheritsFrom(const TClassInfo* ancestor) const {
  // Bounded: a parent chain cannot be longer than the registry.
  std::size_t steps = Registry().classes.size() + 1;
  for (const TClassInfo* c = this; c && steps-- > 0; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}

// The merged list is cached until the generation changes. It holds pointers into the Props of each
// class in the chain, so those entries must stay in place while it is in use.
const std::vector<const TPropInfo*>& TClassInfo::PublishedProps() const {
  const unsigned current = Registry().generation;
  if (generation_ == current) return published_;
  // Parent first; a redeclared name leaves its old place for the new one.
  std::vector<const TClassInfo*> chain;
  std::size_t steps = Registry().classes.size() + 1;
  for (const TClassInfo* c = this; c && steps-- > 0; c = c->Parent()) chain.push_back(c);
  std::vector<const TPropInfo*> all;
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    for (const TPropInfo& p : (*c)->Props) {
      // With Left and Top in the parent and Left again in the child, the result is Top, Left.
      std::erase_if(all, [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
      all.push_back(&p);
    }
  }
  // Filtered only after merging, so an unpublished redeclaration also hides the parent's published
  // property.
  std::erase_if(all, [](const TPropInfo* p) { return !p->Published; });
  published_ = std::move(all);
  generation_ = current;
  return published_;
}

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  for (const TPropInfo* p : PublishedProps())
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

namespace {

// The first entry named `name` of the class chain, nearest class first.
template <class Member, class List>
const Member* FindInChain(const TClassInfo* start, std::string_view name, List TClassInfo::*list) {
  std::size_t steps = Registry().classes.size() + 1;
  for (const TClassInfo* c = start; c && steps-- > 0; c = c->Parent()) {
    const auto& items = c->*list;
    // Backwards, so the later of two equal names within a class wins, as it does in
    // PublishedProps.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (SameText(it->Name, name)) return &*it;
  }
  return nullptr;
}

}  // namespace

// Unlike FindProp, this searches the raw declarations and so finds unpublished properties as well.
const TPropInfo* TClassInfo::FindDeclaredProp(std::string_view name) const {
  return FindInChain<TPropInfo>(this, name, &TClassInfo::Props);
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  return FindInChain<TMethodInfo>(this, name, &TClassInfo::Methods);
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
  return FindInChain<TFieldInfo>(this, name, &TClassInfo::Fields);
}

// The nearest class with a hook decides, so a class without one inherits its parent's. Null if the
// whole chain has none.
const TChildrenHook* TClassInfo::ChildrenHook() const {
  std::size_t steps = Registry().classes.size() + 1;
  for (const TClassInfo* c = this; c && steps-- > 0; c = c->Parent())
    if (c->GetChildren) return &c->GetChildren;
  return nullptr;
}

const TParentHook* TClassInfo::ParentHook() const {
  std::size_t steps = Registry().classes.size() + 1;
  for (const TClassInfo* c = this; c && steps-- > 0; c = c->Parent())
    if (c->SetParent) return &c->SetParent;
  return nullptr;
}

}  // namespace orbimeter
