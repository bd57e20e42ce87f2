/*
 * Checks component type ids and the lookups built on them, using one object that the fixture makes
 * afresh. Four small types give the cases: a base, an interface outside the component tree, a
 * final class with both as bases, and a final class with neither. Lookups follow the order in
 * which components were added, so the second test adds them in a chosen order.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Component;
using engine::Scene;
using engine::SceneObject;

// Not a Component itself, so a lookup by this type has to cross from one base of an object to
// another, which needs a polymorphic type.
struct Tagged {
  virtual ~Tagged() = default;
};
class Base : public Component {};
class Derived final : public Base, public Tagged {};
class Plain final : public Component {};

class ComponentLookupTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    object = &Scene::Current().CreateObject("Holder");
  }
  SceneObject* object = nullptr;
};

TEST_F(ComponentLookupTest, EachComponentCarriesTheIdOfTheTypeItWasMadeAs) {
  const Derived& derived = object->AddComponent<Derived>();
  const Plain& plain = object->AddComponent<Plain>();
  EXPECT_EQ(derived.ConcreteTypeId(), Component::TypeIdOf<Derived>());
  EXPECT_EQ(plain.ConcreteTypeId(), Component::TypeIdOf<Plain>());
  EXPECT_EQ(Component::TypeIdOf<const Plain>(), Component::TypeIdOf<Plain>());
  EXPECT_NE(Component::TypeIdOf<Derived>(), Component::TypeIdOf<Base>());
  EXPECT_NE(Component::TypeIdOf<Derived>(), Component::TypeIdOf<Plain>());
}

// The id settles exact and final types; bases and interfaces still find derived components,
// and the first component in order wins.
TEST_F(ComponentLookupTest, LookupsFindTheFirstComponentOfTheTypeOrDerivedFromIt) {
  EXPECT_EQ(object->GetComponent<Plain>(), nullptr);
  Plain& plain = object->AddComponent<Plain>();
  Derived& derived = object->AddComponent<Derived>();
  // Added after the Derived on purpose: both match Base, and the earlier one must be returned.
  Base& base = object->AddComponent<Base>();
  EXPECT_EQ(object->GetComponent<Plain>(), &plain);
  EXPECT_EQ(object->GetComponent<const Plain>(), &plain);
  EXPECT_EQ(object->GetComponent<Derived>(), &derived);
  EXPECT_EQ(object->GetComponent<Base>(), &derived);
  EXPECT_EQ(object->GetComponent<Tagged>(), &derived);
  EXPECT_EQ(plain.GetComponent<Derived>(), &derived);

  std::vector<Base*> bases;
  object->GetComponents(bases);
  EXPECT_EQ(bases, (std::vector<Base*>{&derived, &base}));
  std::vector<Plain*> plains;
  object->GetComponents(plains);
  EXPECT_EQ(plains, (std::vector<Plain*>{&plain}));
}

}  // namespace
