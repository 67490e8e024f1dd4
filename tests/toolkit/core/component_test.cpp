// SPDX-License-Identifier: MIT
#include "toolkit/core/component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Writes its name into a shared log when destroyed, and every notification
// it receives.
class TLoggingComponent : public TComponent {
 public:
  // A null log keeps the component silent. The name is set only after the base constructor has
  // joined the owner, so an announcement made from there carries an empty name.
  TLoggingComponent(TComponent* AOwner, std::vector<std::string>* log, std::string name)
      : TComponent(AOwner), log_(log) {
    SetName(name);
  }
  ~TLoggingComponent() override {
    // Runs before ~TComponent, so this line comes ahead of whatever the base destructor does, such
    // as freeing owned components or telling others of the removal.
    if (log_) log_->push_back("free " + Name());
  }
  using TComponent::DestroyComponents;

  int loadedCalls = 0;
  void Loaded() override {
    TComponent::Loaded();
    ++loadedCalls;
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    // Asks the other component for its name, so a removal has to be announced while that name can
    // still be read.
    if (log_) log_->push_back(Name() + (Operation == opInsert ? " insert " : " remove ") + AComponent->Name());
    TComponent::Notification(AComponent, Operation);
  }

 private:
  // Not owned, and written to from the destructor, so the log must outlive the component; the
  // tests declare it first.
  std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST(Component, OwnerFreesOwnedComponentsLastFirst) {
  Log log;
  auto form = std::make_unique<TLoggingComponent>(nullptr, nullptr, "Form");
  auto* panel = form->Create<TLoggingComponent>(&log, "Panel");
  new TLoggingComponent(panel, &log, "Inner");
  form->Create<TLoggingComponent>(&log, "Button");
  ASSERT_EQ(form->ComponentCount(), 2);
  EXPECT_EQ(form->Components(1)->Name(), "Button");
  EXPECT_EQ(panel->Owner(), form.get());
  EXPECT_EQ(panel->GetOwner(), form.get());
  EXPECT_EQ(panel->ComponentIndex(), 0);
  log.clear();
  form.reset();
  // Button joined last and goes first. Panel writes its line before its base destructor frees
  // Inner. There is no "Panel remove Button", although Panel is still alive then: an owner being
  // destroyed does not announce each removal.
  EXPECT_EQ(log, (Log{"free Button", "free Panel", "free Inner"}));
}

TEST(Component, OwnedComponentFreedFirstLeavesItsOwner) {
  Log log;
  TLoggingComponent form(nullptr, &log, "Form");
  auto* a = new TLoggingComponent(&form, &log, "A");
  new TLoggingComponent(&form, &log, "B");
  log.clear();
  delete a;
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.Components(0)->Name(), "B");
  EXPECT_EQ(form.FindComponent("A"), nullptr);
  // The owner and its remaining components hear of it.
  EXPECT_EQ(log, (Log{"free A", "Form remove A", "B remove A"}));
}

TEST(Component, InsertionIsAnnouncedToTheOwnerAndItsComponents) {
  Log log;
  TLoggingComponent form(nullptr, &log, "Form");
  new TLoggingComponent(&form, &log, "A");
  log.clear();
  // Named before it joins, so the announcements can show "B".
  auto loose = std::make_unique<TLoggingComponent>(nullptr, &log, "B");
  form.InsertComponent(loose.release());
  // The newcomer is already in the list, last, and hears first.
  EXPECT_EQ(log, (Log{"Form insert B", "B insert B", "A insert B"}));
}

TEST(Component, RemoveComponentHandsOwnershipToTheCaller) {
  TComponent form(nullptr);
  TComponent other(nullptr);
  auto* c = new TComponent(&form);
  // Asking the wrong owner gives null and leaves c with form, which the next call relies on.
  EXPECT_EQ(other.RemoveComponent(c), nullptr);  // not other's to give
  std::unique_ptr<TComponent> mine = form.RemoveComponent(c);
  EXPECT_EQ(mine.get(), c);
  EXPECT_EQ(c->Owner(), nullptr);
  EXPECT_EQ(form.ComponentCount(), 0);
  // And moving to another owner takes it from the first.
  other.InsertComponent(mine.release());
  auto* moved = new TComponent(&form);
  // No RemoveComponent is needed first. The component c already sits at index 0 of other, so this
  // one gets index 1.
  other.InsertComponent(moved);
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(other.ComponentCount(), 2);
  EXPECT_EQ(moved->ComponentIndex(), 1);
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
  TComponent form(nullptr);
  auto* a = new TComponent(&form);
  auto* b = new TComponent(&form);
  a->SetName("Gauge1");
  // Lookup ignores letter case, and so does the check for duplicates below. Components without a
  // name are not found by an empty one.
  EXPECT_EQ(form.FindComponent("gauge1"), a);
  EXPECT_EQ(form.FindComponent(""), nullptr);
  struct Case {
    const char* name;
    const char* message;
  };
  const Case bad[] = {
      {"GAUGE1", "A component named GAUGE1 already exists"},
      {"1Gauge", "'1Gauge' is not a valid component name"},
      {"Gauge 2", "'Gauge 2' is not a valid component name"},
  };
  for (const auto& k : bad) {
    try {
      b->SetName(k.name);
      ADD_FAILURE() << k.name << ": accepted";
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), k.message);
    }
    // A refused name leaves the old one in place, here still empty.
    EXPECT_EQ(b->Name(), "");
  }
  a->SetName("GAUGE1");  // a new spelling of its own name is fine
  b->SetName("_Gauge2");
  // Going back to no name is allowed, even though an empty text is no identifier.
  b->SetName("");
  EXPECT_EQ(a->Name(), "GAUGE1");

  // An incoming component may not bring a name that is taken.
  auto loose = std::make_unique<TComponent>(nullptr);
  loose->SetName("gauge1");
  // Passes get() and not release(): the insertion fails, so loose must remain the one that frees
  // the component.
  EXPECT_THROW(form.InsertComponent(loose.get()), EComponentError);
  EXPECT_EQ(loose->Owner(), nullptr);
}

TEST(Component, ComponentsOutOfRangeIsAListError) {
  TComponent form(nullptr);
  new TComponent(&form);
  try {
    form.Components(1);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (1)");
  }
  EXPECT_THROW(form.Components(-1), EListError);
}

TEST(Component, LoadingAndDesigningFlags) {
  Log log;
  TLoggingComponent form(nullptr, nullptr, "Form");
  auto* child = new TLoggingComponent(&form, nullptr, "Child");
  form.Loading();
  form.IncludeState(csReading);
  EXPECT_EQ(form.ComponentState(), (TComponentState{csLoading, csReading}));
  form.ExcludeState(csReading);
  form.Loaded();
  // Loaded clears csLoading, and csReading was taken out by hand, so no flag remains.
  EXPECT_TRUE(form.ComponentState().Empty());
  EXPECT_EQ(form.loadedCalls, 1);

  form.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  // A component inserted into a designed owner is designed too.
  auto* late = new TComponent(&form);
  EXPECT_TRUE(late->ComponentState().Contains(csDesigning));
  // The second argument set to false keeps the change to form itself; the call above, without it,
  // reached the child as well.
  form.SetDesigning(false, false);
  EXPECT_FALSE(form.ComponentState().Contains(csDesigning));
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
}

// Checks, while it is being freed, that its owner already counts as
// destroying.
class TOwnerWatcher : public TComponent {
 public:
  TOwnerWatcher(TComponent* AOwner, bool* sawDestroying) : TComponent(AOwner), saw_(sawDestroying) {}
  // Looks at its own state, not the owner's. This body runs before ~TComponent, so a csDestroying
  // found here was handed down by the owner before it began to free its components.
  ~TOwnerWatcher() override { *saw_ = ComponentState().Contains(csDestroying); }

 private:
  bool* saw_;
};

TEST(Component, DestroyingIsSetBeforeOwnedComponentsGo) {
  // Lives outside the block because the watcher writes to it while form is being destroyed.
  bool sawDestroying = false;
  {
    TComponent form(nullptr);
    form.Create<TOwnerWatcher>(&sawDestroying);
  }
  EXPECT_TRUE(sawDestroying);
}

TEST(Component, FreeNotificationTellsTheOtherSideEitherWay) {
  Log log;
  TLoggingComponent watcher(nullptr, &log, "Watcher");
  auto* target = new TLoggingComponent(nullptr, nullptr, "Target");
  // Neither component owns the other, so this link is the only reason for the watcher to hear of
  // the target's end.
  target->FreeNotification(&watcher);
  EXPECT_TRUE(target->ComponentState().Contains(csFreeNotification));
  log.clear();
  delete target;
  EXPECT_EQ(log, (Log{"Watcher remove Target"}));
  // The link is kept on both sides, and the end of one clears the flag on the other.
  EXPECT_FALSE(watcher.ComponentState().Contains(csFreeNotification));

  // The watcher goes first: the target must not call it later.
  auto target2 = std::make_unique<TComponent>(nullptr);
  {
    TLoggingComponent shortLived(nullptr, nullptr, "ShortLived");
    target2->FreeNotification(&shortLived);
  }
  EXPECT_FALSE(target2->ComponentState().Contains(csFreeNotification));
  target2.reset();  // the sanitizer build catches a call into the freed watcher
}

TEST(Component, DerivedOwnerCanFreeItsComponentsWhileItsFieldsExist) {
  Log log;
  TLoggingComponent form(nullptr, &log, "Form");
  new TLoggingComponent(&form, &log, "A");
  log.clear();
  // Called while form is still whole. Left to ~TComponent, the components would go after log_ and
  // the rest of the derived part had ended. As with a destroyed owner, no "Form remove A" is
  // logged.
  form.DestroyComponents();
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(log, (Log{"free A"}));
}

}  // namespace

}  // namespace orbimeter
