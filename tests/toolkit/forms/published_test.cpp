// SPDX-License-Identifier: MIT
#include "toolkit/forms/published.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// Tests how component classes and their properties are registered and looked up. Three small
// classes form a chain; DeclareHierarchy registers the first two and leaves the third out, and a
// TRegistration object takes that function during static initialisation, so the tests just look
// the classes up. They check the order of published properties, the writing and reading of an
// object whose own class is not registered, and the refusal of faulty declarations.
class TBase : public TComponent {
 public:
  using TComponent::TComponent;
  int a = 0, b = 0, hidden = 0;
};
class TDerived : public TBase {
 public:
  using TBase::TBase;
  int d = 0;
};
class TUnregistered : public TDerived {
 public:
  using TDerived::TDerived;
};

void DeclareHierarchy() {
  // The inner lambda copies the member pointer, so it stays valid after get has returned. It takes
  // a TBase&, which lets the declaration of TDerived use it too.
  const auto get = [](int TBase::*m) { return [m](TBase& o) { return o.*m; }; };
  const auto set = [](int TBase::*m) { return [m](TBase& o, int v) { o.*m = v; }; };
  // TBase comes first because TDerived builds on its properties. Unpublished() applies to the
  // property declared just before it, Hidden.
  RegisterClass<TBase, TComponent>("TBase")
      .Integer("A", get(&TBase::a), set(&TBase::a), 0)
      .Integer("B", get(&TBase::b), set(&TBase::b), 0)
      .Integer("Hidden", get(&TBase::hidden), set(&TBase::hidden), 0)
      .Unpublished();
  // Redeclares A with another default, and publishes Hidden after D.
  RegisterClass<TDerived, TBase>("TDerived")
      .Integer(
          "D", [](TDerived& o) { return o.d; }, [](TDerived& o, int v) { o.d = v; }, 0)
      .Integer("A", get(&TBase::a), set(&TBase::a), 1)
      .Publish("Hidden");
}
const TRegistration hierarchy(DeclareHierarchy);

std::vector<std::string> Names(const TClassInfo* info) {
  std::vector<std::string> names;
  for (const TPropInfo* p : info->PublishedProps()) names.push_back(p->Name);
  return names;
}

TEST(Published, PropertiesFollowTheParentsAndARedeclarationMovesThem) {
  EXPECT_EQ(Names(FindClass("TBase")), (std::vector<std::string>{"Name", "Tag", "A", "B"}));
  // A leaves its inherited place for the one where it is declared again, after D; Hidden comes
  // last, as it was published last.
  EXPECT_EQ(Names(FindClass("tderived")), (std::vector<std::string>{"Name", "Tag", "B", "D", "A", "Hidden"}));
  EXPECT_EQ(FindClass("TDerived")->FindProp("hidden")->OrdDefault, 0);
  EXPECT_EQ(FindClass("TBase")->FindProp("Hidden"), nullptr);
  EXPECT_EQ(FindClass("TNothing"), nullptr);
}

TEST(Published, AnUnregisteredClassUsesItsNearestRegisteredAncestor) {
  TUnregistered object(nullptr);
  object.a = 1;  // the redeclared default
  object.hidden = 4;
  EXPECT_EQ(GetClassInfo(&object), FindClass("TDerived"));
  // A is left out because 1 is the default TDerived gives it; against the 0 of TBase it would have
  // been written.
  EXPECT_EQ(WriteComponentToText(&object), "object TDerived\n  Hidden = 4\nend\n");
  ReadComponentResource(&object, "object TDerived\n  A = 7\n  Hidden = 9\nend\n");
  EXPECT_EQ(object.a, 7);
  EXPECT_EQ(object.hidden, 9);
  // Properties are those of the object read into, whatever ancestor the
  // file names.
  ReadComponentResource(&object, "object TBase\n  Hidden = 1\nend\n");
  // TBase does not publish Hidden, so the value can only have arrived through the properties of
  // TDerived.
  EXPECT_EQ(object.hidden, 1);
}

TEST(Published, DeclarationMistakesAreRefused) {
  EXPECT_THROW(RegisterClass<TBase>("TOther"), EInvalidOperation);         // type twice
  EXPECT_THROW(RegisterClass<TUnregistered>("tbase"), EInvalidOperation);  // name twice
  // The refused registration left no entry under its name.
  EXPECT_EQ(FindClass("TOther"), nullptr);
  TClassInfo scratch("TScratch", typeid(void));  // not registered
  EXPECT_THROW(TClassDecl<TDerived>(scratch).Publish("Nothing"), EInvalidOperation);
  // Nothing has been declared on scratch, so Always() has no property to apply to.
  EXPECT_THROW(TClassDecl<TDerived>(scratch).Always(), EInvalidOperation);
}

}  // namespace

}  // namespace orbimeter
