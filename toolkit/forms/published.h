// SPDX-License-Identifier: MIT
#pragma once
// Published properties: what a form file stores of an object, and how.
//
// How to declare the properties of a class
// ----------------------------------------
// Every persistent class that forms store declares its published properties
// once, in store order, in its layer's declarations file
// (controls/controls_published.cpp, controls/stdctrls_published.cpp,
// controls/comctrls_published.cpp, forms/core_classes.cpp,
// gauge/orbimeter_published.cpp). Each file has one function that declares
// them all once (EnsureControlsClassesRegistered, EnsureGaugeClassesRegistered);
// every constructor of a class it declares calls it, so that any program that
// makes the class links its declaration, and a TRegistration calls it at
// start-up, so that a form file may name a class before anything of it has
// been made. The defaults come from the class's Default struct:
//
//   void DeclareScale() {
//     using S = TScale::Default;
//     RegisterClass<TScale, TPersistent>("TScale")
//         .Enum("Align", &TScale::Align, &TScale::SetAlign, kScaleAlignmentNames, S::Align)
//         .Integer("Angle", &TScale::Angle, &TScale::SetAngle, S::Angle)
//         .Color("Color", &TScale::Color, &TScale::SetColor)
//         .Object("Font", &TScale::Font)
//         .Float("Max", &TScale::Max, &TScale::SetMax, S::Max)
//         .Set("Options", &TScale::Options, &TScale::SetOptions, kScaleOptionNames, S::Options)
//         .Collection("Zones", &TScale::Zones);
//   }
//
// Enumerations take their names from EnumNames (toolkit/core/enum_count.h),
// which holds them against the enumeration's count.
//
// - RegisterClass<T, Parent>: T's properties follow Parent's (Parent must be
//   registered too, in any order). A class that redeclares a property of its
//   parent under the same name moves it to the new place in the order.
// - The last argument is the default. A value equal to it is not written.
//   Without one an ordinal or floating-point property is always stored;
//   Always() forces any property to be written. A floating-point zero is
//   never written. Strings are written when they differ from their default
//   ("" unless given), string lists and collections when they are not empty.
// - Accessors are member functions or callables taking T&: a getter, and a
//   setter that the reader calls with the value (so setters clamp and notify
//   as usual). Sets are types with Bits() and a static FromBits(), or plain
//   unsigned integers; enums and sets take their member names by ordinal.
// - Object("Font", getter) is an owned sub-object: its own published
//   properties are written as dotted paths (Font.Style). Collection(...) is
//   written as `Name = < item ... end >`, each item with its class's
//   properties. Binary(...) is data in `{ hex }`; the handler turns the
//   object into bytes (nullopt: nothing to store) and back (throws on bad
//   data). Event("OnPaint", field or getter/setter) binds by method name.
// - Component("ActiveControl", getter, setter) is a reference to another
//   component of the same form, written by its name. The reader sets it once
//   the whole form is read, so a reference may name a component further on;
//   a component of another class than the setter takes is refused. The
//   writer leaves out a reference to a component that the form does not
//   store (no name, or not the root's).
// - Modifiers apply to the property declared last: Always(), Stored(false)
//   or Stored(predicate), Unpublished() (declared for descendants to Publish
//   by name, but not stored here), Idents(...) (names for integer values).
// - A component class with a constructor T(TComponent* owner) gets a factory:
//   the reader creates it by its registered name. Children(...) says which
//   components a form writes inside this one (the root writes what it owns,
//   by default); ParentHook(...) is called with the enclosing object when
//   the reader creates a component inside another one.
// - A form class lists its event handlers with Method("Button1Click",
//   &TForm1::Button1Click), and may bind child components to its members with
//   Field("Button1", &TForm1::Button1).
//
// The registry is not thread-safe: classes register during static
// initialisation or on the user-interface thread.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "toolkit/core/collection.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/component.h"
#include "toolkit/core/events.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/persistent.h"

namespace orbimeter {

enum class TPropKind : std::uint8_t {
  Integer,  // 32 bits or narrower; decimal or $hex, or a name from Idents
  Int64,
  Float,       // long double, double or float
  Bool,        // True / False
  Enum,        // a member name
  Set,         // [a, b]
  Color,       // a colour name, else $ and eight hexadecimal digits
  String,      // '...' with #nn codes
  Strings,     // ( '...' '...' ); read also as Name.Strings
  Class,       // an owned sub-object, written as dotted paths
  Collection,  // < item ... end >
  Event,       // a method name of the root form
  Binary,      // { hex }
  Component,   // the name of a component of the same form
};

// Names for some values of an integer property (clRed, DEFAULT_CHARSET).
struct TIdentMap {
  std::function<bool(std::int64_t value, std::string& ident)> ToIdent;
  std::function<bool(std::string_view ident, std::int64_t& value)> FromIdent;
};

// One entry of a fixed table of names for integer values.
struct TIdentName {
  std::string_view Name;
  std::int64_t Value;
};
// The names of a table that outlives the map, looked up ignoring case.
TIdentMap IdentsOf(std::span<const TIdentName> Names);

// One published property. Only the accessors of its kind are set; they take
// the object as TPersistent& and throw (any toolkit exception) on a value the
// object cannot take.
struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  bool Published = true;
  bool AlwaysStored = false;
  std::function<bool(TPersistent&)> IsStored;  // empty: stored
  std::vector<std::string> Names;              // Enum, Set: member names by ordinal
  TIdentMap Idents;                            // Integer, Int64, Color

  std::optional<std::int64_t> OrdDefault;   // ordinal kinds; none: always stored
  std::optional<long double> FloatDefault;  // none: always stored (zero never)
  int FloatBits = 80;                       // 80, 64 or 32: the digits written
  std::string StringDefault;

  std::function<std::int64_t(TPersistent&)> GetOrd;
  std::function<void(TPersistent&, std::int64_t)> SetOrd;
  std::function<long double(TPersistent&)> GetFloat;
  std::function<void(TPersistent&, long double)> SetFloat;
  std::function<std::string(TPersistent&)> GetString;
  std::function<void(TPersistent&, const std::string&)> SetString;
  std::function<std::vector<std::string>(TPersistent&)> GetStrings;
  std::function<void(TPersistent&, const std::vector<std::string>&)> SetStrings;
  std::function<TPersistent*(TPersistent&)> GetObject;  // Class, Collection
  std::type_index EventType = typeid(void);
  std::function<std::string(TPersistent&)> GetMethodName;  // "" when unbound or bound in code
  std::function<void(TPersistent&, const std::any&)> SetEvent;
  std::function<std::optional<std::vector<std::uint8_t>>(TPersistent&)> WriteData;
  std::function<void(TPersistent&, std::span<const std::uint8_t>)> ReadData;
  std::function<TComponent*(TPersistent&)> GetComponent;
  // False when the component is not of the class the setter takes.
  std::function<bool(TPersistent&, TComponent*)> SetComponent;
};

// A handler of the root form: the reader binds it to the root being read.
struct TMethodInfo {
  std::string Name;
  std::type_index EventType = typeid(void);
  std::function<std::any(TPersistent& root)> Bind;
};

// A member of the root form that points at the child component of that name.
struct TFieldInfo {
  std::string Name;
  // False when the component is not of the member's class; null clears.
  std::function<bool(TPersistent& root, TComponent* component)> Set;
};

using TGetChildProc = std::function<void(TComponent*)>;
using TChildrenHook = std::function<void(TComponent& self, TComponent& root, const TGetChildProc& proc)>;
using TParentHook = std::function<void(TComponent& child, TComponent& parent)>;

class TClassInfo {
 public:
  TClassInfo(std::string name, std::type_index type) : Name(std::move(name)), Type(type) {}

  std::string Name;
  std::type_index Type;
  std::optional<std::type_index> ParentType;
  std::vector<TPropInfo> Props;  // this class's own declarations, in order
  std::vector<TMethodInfo> Methods;
  std::vector<TFieldInfo> Fields;
  std::function<bool(const TPersistent&)> IsInstance;
  // Components only: a new one, owned by Owner (by the caller when null).
  std::function<TComponent*(TComponent* Owner)> Create;
  TChildrenHook GetChildren;
  TParentHook SetParent;

  const TClassInfo* Parent() const;
  bool InheritsFrom(const TClassInfo* ancestor) const;
  // Published properties, parent's first, in store order.
  const std::vector<const TPropInfo*>& PublishedProps() const;
  // A published property by name, ignoring case.
  const TPropInfo* FindProp(std::string_view name) const;
  // Declared here or in an ancestor, published or not.
  const TPropInfo* FindDeclaredProp(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  const TFieldInfo* FindField(std::string_view name) const;
  // The nearest hooks of the class chain; empty when none declares one.
  const TChildrenHook* ChildrenHook() const;
  const TParentHook* ParentHook() const;

 private:
  mutable std::vector<const TPropInfo*> published_;
  mutable unsigned generation_ = 0;
};

// Adds a class under Name. A type or name registered twice raises
// EInvalidOperation.
TClassInfo& RegisterClassInfo(std::string Name, std::type_index Type, std::optional<std::type_index> ParentType,
                              std::function<bool(const TPersistent&)> IsInstance);
// By registered name, ignoring case; nullptr when unknown.
const TClassInfo* FindClass(std::string_view Name);
// The registered class of the object's dynamic type, or of its nearest
// registered ancestor; nullptr for none.
const TClassInfo* GetClassInfo(const TPersistent* Instance);
const TClassInfo* GetClassInfo(std::type_index Type);

// Runs a declaration function during static initialisation.
struct TRegistration {
  explicit TRegistration(void (*declare)()) { declare(); }
};

namespace published_detail {

template <class T, class G>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<G&, T&>>;

template <class V>
concept BitSet = requires(const V v) {
  { v.Bits() } -> std::convertible_to<std::uint64_t>;
  { V::FromBits(v.Bits()) } -> std::same_as<V>;
};

template <class V>
std::int64_t ToOrd(const V& v) {
  if constexpr (BitSet<V>) return static_cast<std::int64_t>(v.Bits());
  else if constexpr (std::is_enum_v<V>) return static_cast<std::int64_t>(v);
  else {
    static_assert(std::is_integral_v<V> && sizeof(V) <= 8, "not an ordinal type");
    return static_cast<std::int64_t>(v);
  }
}

[[noreturn]] void RangeError(std::int64_t value);
[[noreturn]] void FloatRangeError();

template <class V>
V FromOrd(std::int64_t n) {
  if constexpr (BitSet<V>) {
    using B = decltype(std::declval<const V&>().Bits());
    if (n < 0 || static_cast<std::uint64_t>(n) > std::numeric_limits<B>::max()) RangeError(n);
    return V::FromBits(static_cast<B>(n));
  } else if constexpr (std::is_enum_v<V>) {
    using U = std::underlying_type_t<V>;
    if (!std::in_range<U>(n)) RangeError(n);
    return static_cast<V>(static_cast<U>(n));
  } else if constexpr (std::is_same_v<V, bool>) {
    return n != 0;
  } else {
    if (!std::in_range<V>(n)) RangeError(n);
    return static_cast<V>(n);
  }
}

template <class V>
V FromFloat(long double x) {
  // A finite value outside the target's range has no defined conversion.
  if constexpr (!std::is_same_v<V, long double>) {
    if (x == x && x > -std::numeric_limits<long double>::infinity() &&
        x < std::numeric_limits<long double>::infinity() &&
        (x > std::numeric_limits<V>::max() || x < std::numeric_limits<V>::lowest()))
      FloatRangeError();
  }
  return static_cast<V>(x);
}

template <class E>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<TEvent<A...>> : std::true_type {};

[[noreturn]] void MethodOwnerError(const std::string& name);

template <class C, class... A>
TEvent<A...> BindMethod(void (C::*method)(A...), TPersistent& root, const std::string& name) {
  C* object = dynamic_cast<C*>(&root);
  if (!object) MethodOwnerError(name);
  return TEvent<A...>(object, method, name);
}

}  // namespace published_detail

// The declaration of one class; each call appends a property.
template <class T>
class TClassDecl {
 public:
  explicit TClassDecl(TClassInfo& info) : info_(&info) {}

  template <class G, class S>
  TClassDecl& Integer(std::string name, G get, S set,
                      std::optional<published_detail::ValueOf<T, G>> def = std::nullopt) {
    using V = published_detail::ValueOf<T, G>;
    static_assert(std::is_integral_v<V> && sizeof(V) <= 4, "Integer takes 32-bit or narrower integers");
    return Ordinal(std::move(name), TPropKind::Integer, get, set, def);
  }
  template <class G, class S>
  TClassDecl& Int64(std::string name, G get, S set, std::optional<published_detail::ValueOf<T, G>> def = std::nullopt) {
    return Ordinal(std::move(name), TPropKind::Int64, get, set, def);
  }
  template <class G, class S>
  TClassDecl& Bool(std::string name, G get, S set, std::optional<bool> def = std::nullopt) {
    return Ordinal(std::move(name), TPropKind::Bool, get, set, def);
  }
  template <class G, class S>
  TClassDecl& Color(std::string name, G get, S set, std::optional<TColor> def = std::nullopt) {
    return Ordinal(std::move(name), TPropKind::Color, get, set, def);
  }
  template <class G, class S>
  TClassDecl& Enum(std::string name, G get, S set, std::span<const std::string_view> names,
                   std::optional<published_detail::ValueOf<T, G>> def = std::nullopt) {
    Ordinal(std::move(name), TPropKind::Enum, get, set, def);
    info_->Props.back().Names.assign(names.begin(), names.end());
    return *this;
  }
  template <class G, class S>
  TClassDecl& Set(std::string name, G get, S set, std::span<const std::string_view> names,
                  std::optional<published_detail::ValueOf<T, G>> def = std::nullopt) {
    Ordinal(std::move(name), TPropKind::Set, get, set, def);
    info_->Props.back().Names.assign(names.begin(), names.end());
    return *this;
  }

  template <class G, class S>
  TClassDecl& Float(std::string name, G get, S set, std::optional<long double> def = std::nullopt) {
    using V = published_detail::ValueOf<T, G>;
    static_assert(std::is_floating_point_v<V>, "Float takes a floating-point getter");
    TPropInfo& p = Add(std::move(name), TPropKind::Float);
    p.FloatDefault = def;
    p.FloatBits = std::is_same_v<V, float> ? 32 : std::is_same_v<V, double> ? 64 : 80;
    p.GetFloat = [get](TPersistent& o) -> long double { return std::invoke(get, Self(o)); };
    p.SetFloat = [set](TPersistent& o, long double v) { std::invoke(set, Self(o), published_detail::FromFloat<V>(v)); };
    return *this;
  }

  template <class G, class S>
  TClassDecl& String(std::string name, G get, S set, std::string def = {}) {
    TPropInfo& p = Add(std::move(name), TPropKind::String);
    p.StringDefault = std::move(def);
    p.GetString = [get](TPersistent& o) -> std::string { return std::invoke(get, Self(o)); };
    p.SetString = [set](TPersistent& o, const std::string& v) { std::invoke(set, Self(o), v); };
    return *this;
  }

  // A list of strings: getter gives, setter takes, a std::vector<std::string>.
  template <class G, class S>
  TClassDecl& Strings(std::string name, G get, S set) {
    TPropInfo& p = Add(std::move(name), TPropKind::Strings);
    p.GetStrings = [get](TPersistent& o) -> std::vector<std::string> { return std::invoke(get, Self(o)); };
    p.SetStrings = [set](TPersistent& o, const std::vector<std::string>& v) { std::invoke(set, Self(o), v); };
    return *this;
  }

  // An owned sub-object; the getter returns a pointer to it.
  template <class G>
  TClassDecl& Object(std::string name, G get) {
    using P = published_detail::ValueOf<T, G>;
    static_assert(std::is_convertible_v<P, TPersistent*>, "Object takes a getter of a persistent object");
    TPropInfo& p = Add(std::move(name), TPropKind::Class);
    p.GetObject = [get](TPersistent& o) -> TPersistent* { return std::invoke(get, Self(o)); };
    return *this;
  }

  template <class G>
  TClassDecl& Collection(std::string name, G get) {
    using P = published_detail::ValueOf<T, G>;
    static_assert(std::is_convertible_v<P, TCollection*>, "Collection takes a getter of a collection");
    TPropInfo& p = Add(std::move(name), TPropKind::Collection);
    p.GetObject = [get](TPersistent& o) -> TPersistent* { return std::invoke(get, Self(o)); };
    return *this;
  }

  // An event held in a public member.
  template <class C, class... A>
  TClassDecl& Event(std::string name, TEvent<A...> C::*field) {
    return Event(
        std::move(name), [field](T& o) -> const TEvent<A...>& { return o.*field; },
        [field](T& o, const TEvent<A...>& e) { o.*field = e; });
  }
  // An event read and written through accessors.
  template <class G, class S>
  TClassDecl& Event(std::string name, G get, S set) {
    using E = published_detail::ValueOf<T, G>;
    static_assert(published_detail::IsEvent<E>::value, "Event takes a getter of a TEvent");
    TPropInfo& p = Add(std::move(name), TPropKind::Event);
    p.EventType = typeid(E);
    p.GetMethodName = [get](TPersistent& o) -> std::string {
      const E& e = std::invoke(get, Self(o));
      return e.Assigned() ? e.MethodName() : std::string();
    };
    p.SetEvent = [set](TPersistent& o, const std::any& bound) {
      std::invoke(set, Self(o), std::any_cast<const E&>(bound));
    };
    return *this;
  }

  // Binary data: write gives the bytes to store (nullopt: none), read takes
  // them back and throws on data it cannot use.
  template <class W, class R>
  TClassDecl& Binary(std::string name, W write, R read) {
    TPropInfo& p = Add(std::move(name), TPropKind::Binary);
    p.WriteData = [write](TPersistent& o) -> std::optional<std::vector<std::uint8_t>> {
      return std::invoke(write, Self(o));
    };
    p.ReadData = [read](TPersistent& o, std::span<const std::uint8_t> d) { std::invoke(read, Self(o), d); };
    return *this;
  }

  // A reference to a component of the same form; the getter gives and the
  // setter takes a pointer to one (null for none). Only components hold
  // references: the reader keeps the object until the whole form is read,
  // and a component, unlike a collection item, lives that long.
  template <class G, class S>
  TClassDecl& Component(std::string name, G get, S set) {
    static_assert(std::is_base_of_v<TComponent, T>, "Component is declared on components only");
    using P = published_detail::ValueOf<T, G>;
    static_assert(std::is_pointer_v<P> && std::is_base_of_v<TComponent, std::remove_cv_t<std::remove_pointer_t<P>>>,
                  "Component takes a getter of a pointer to a component");
    using C = std::remove_pointer_t<P>;
    TPropInfo& p = Add(std::move(name), TPropKind::Component);
    p.GetComponent = [get](TPersistent& o) -> TComponent* { return std::invoke(get, Self(o)); };
    p.SetComponent = [set](TPersistent& o, TComponent* c) {
      C* typed = c ? dynamic_cast<C*>(c) : nullptr;
      if (c && !typed) return false;
      std::invoke(set, Self(o), typed);
      return true;
    };
    return *this;
  }

  // Publishes an ancestor's declaration (published or not) at this place.
  TClassDecl& Publish(std::string_view name) {
    const TClassInfo* parent = info_->Parent();
    const TPropInfo* found = parent ? parent->FindDeclaredProp(name) : nullptr;
    if (!found)
      throw EInvalidOperation("Property " + std::string(name) + " is not declared by an ancestor of " + info_->Name);
    info_->Props.push_back(*found);
    info_->Props.back().Published = true;
    return *this;
  }

  TClassDecl& Always() {
    Last().AlwaysStored = true;
    return *this;
  }
  TClassDecl& Stored(bool stored) {
    Last().IsStored = [stored](TPersistent&) { return stored; };
    return *this;
  }
  template <class P>
  requires std::is_invocable_r_v<bool, P&, T&> TClassDecl& Stored(P predicate) {
    Last().IsStored = [predicate](TPersistent& o) { return static_cast<bool>(std::invoke(predicate, Self(o))); };
    return *this;
  }
  TClassDecl& Unpublished() {
    Last().Published = false;
    return *this;
  }
  TClassDecl& Idents(TIdentMap idents) {
    Last().Idents = std::move(idents);
    return *this;
  }

  template <class C, class... A>
  TClassDecl& Method(std::string name, void (C::*method)(A...)) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "a method of this class");
    info_->Methods.push_back({name, typeid(TEvent<A...>), [method, name](TPersistent& root) -> std::any {
                                return published_detail::BindMethod(method, root, name);
                              }});
    return *this;
  }

  template <class C, class P>
  TClassDecl& Field(std::string name, P* C::*member) {
    static_assert(std::is_base_of_v<TComponent, P>, "a member pointing at a component");
    info_->Fields.push_back({std::move(name), [member](TPersistent& root, TComponent* c) {
                               P* typed = c ? dynamic_cast<P*>(c) : nullptr;
                               if (c && !typed) return false;
                               Self(root).*member = typed;
                               return true;
                             }});
    return *this;
  }

  template <class F>
  TClassDecl& Children(F hook) {
    info_->GetChildren = [hook](TComponent& self, TComponent& root, const TGetChildProc& proc) {
      std::invoke(hook, static_cast<T&>(self), root, proc);
    };
    return *this;
  }
  template <class F>
  TClassDecl& ParentHook(F hook) {
    info_->SetParent = [hook](TComponent& child, TComponent& parent) {
      std::invoke(hook, static_cast<T&>(child), parent);
    };
    return *this;
  }

  TClassInfo& Info() const { return *info_; }

 private:
  static T& Self(TPersistent& o) { return static_cast<T&>(o); }

  TPropInfo& Add(std::string name, TPropKind kind) {
    TPropInfo& p = info_->Props.emplace_back();
    p.Name = std::move(name);
    p.Kind = kind;
    return p;
  }
  TPropInfo& Last() {
    if (info_->Props.empty()) throw EInvalidOperation("No property declared yet for " + info_->Name);
    return info_->Props.back();
  }

  template <class G, class S, class D>
  TClassDecl& Ordinal(std::string name, TPropKind kind, G get, S set, const std::optional<D>& def) {
    using V = published_detail::ValueOf<T, G>;
    TPropInfo& p = Add(std::move(name), kind);
    if (def) p.OrdDefault = published_detail::ToOrd(static_cast<V>(*def));
    p.GetOrd = [get](TPersistent& o) { return published_detail::ToOrd(V(std::invoke(get, Self(o)))); };
    p.SetOrd = [set](TPersistent& o, std::int64_t v) { std::invoke(set, Self(o), published_detail::FromOrd<V>(v)); };
    return *this;
  }

  TClassInfo* info_;
};

// Registers T, whose published properties follow those of Parent (void: none).
template <class T, class Parent = void>
TClassDecl<T> RegisterClass(std::string Name) {
  static_assert(std::is_base_of_v<TPersistent, T>, "only persistent classes are published");
  std::optional<std::type_index> parent;
  if constexpr (!std::is_void_v<Parent>) {
    static_assert(std::is_base_of_v<Parent, T>, "Parent must be a base class of T");
    parent = std::type_index(typeid(Parent));
  }
  TClassInfo& info = RegisterClassInfo(std::move(Name), typeid(T), parent, [](const TPersistent& p) {
    if constexpr (std::is_same_v<T, TPersistent>) return true;
    else return dynamic_cast<const T*>(&p) != nullptr;
  });
  if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>) {
    info.Create = [](TComponent* Owner) -> TComponent* {
      // With an owner, the owner keeps it; without, the caller wraps it.
      return new T(Owner);
    };
  }
  return TClassDecl<T>(info);
}

}  // namespace orbimeter
