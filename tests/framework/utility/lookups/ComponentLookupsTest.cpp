/*
 * Checks lookups that map string ids to components or to the objects that own them, and a search
 * that finds a component from a scene object, a component or a raycast hit. The id lookups are
 * filled while their holder is inactive and queried after it is activated. The search starts at
 * the given object and climbs through its parents, giving null when nothing matches.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/utility/lookups/ComponentIdLookup.h"
#include "framework/utility/lookups/ComponentLookup.h"
#include "framework/utility/lookups/ComponentToObjectLookup.h"
#include "tests/framework/utility/lookups/LookupFixtures.h"
#include "tests/support/CleanStartTest.h"

namespace lookups_test {
namespace {

struct SpotLookup final : Utility::Lookups::ComponentIdLookup<Spot> {};
struct SpotObjectLookup final : Utility::Lookups::ComponentToObjectLookup<Spot> {};
struct Hit final : engine::Component {};

class ComponentLookupsTest : public testsupport::CleanStartTest {
 protected:
  engine::Scene& scene = engine::Scene::Current();
};

TEST_F(ComponentLookupsTest, IdLookupsAreBuiltWhenCreatedWithLaterDuplicatesWinning) {
  Spot& a = scene.CreateObject("A").AddComponent<Spot>("a");
  Spot& b = scene.CreateObject("B").AddComponent<Spot>("b");
  Spot& a2 = scene.CreateObject("A2").AddComponent<Spot>("a");

  engine::SceneObject& holder = scene.CreateObject("lookups");
  holder.SetActive(false);  // filled before creation, as content does
  SpotLookup& components = holder.AddComponent<SpotLookup>();
  SpotObjectLookup& objects = holder.AddComponent<SpotObjectLookup>();
  components.Items = {&a, &b, &a2};
  // The null entry must be passed over without disturbing the ids before it.
  objects.Items = {&a, &b, &a2, nullptr};
  // Activation builds both lookups, so Items has to be complete by this line.
  holder.SetActive(true);

  // Both a and a2 carry the id a; a2 comes later in the list and replaces the first.
  EXPECT_EQ(components.GetItem("a", false), &a2);
  EXPECT_EQ(components.GetItem("b", false), &b);
  EXPECT_EQ(components.GetItem("c", false), nullptr);
  // The same entry as above, but the answer is the object that owns the component.
  EXPECT_EQ(objects.GetItem("a", false), &a2.sceneObject());
  EXPECT_EQ(objects.GetItem("b", false), &b.sceneObject());
}

#ifndef NDEBUG
TEST_F(ComponentLookupsTest, ObjectLookupDiagnosticsInDebugBuilds) {
  Spot& unnamed = scene.CreateObject("Blank").AddComponent<Spot>("");
  engine::SceneObject& holder = scene.CreateObject("Places");
  holder.SetActive(false);
  SpotObjectLookup& objects = holder.AddComponent<SpotObjectLookup>();
  objects.Items = {&unnamed};
  holder.SetActive(true);
  // Only the log matters here: this miss warns and the next, with the flag set, stays silent,
  // hence the single warning expected below.
  objects.GetItem("missing", false);
  objects.GetItem("missing", true);

  // The error comes from building the lookup on activation, where the item has an empty id.
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(
      LogLines().Contains("SpotObjectLookup:: (Places) Id in item Blank (Spot) is not set"));
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(LogLines().Contains(
      "SpotObjectLookup:: (Places) Unable to retrieve item from lookup, no such id - missing"));
}
#endif

TEST_F(ComponentLookupsTest, PhysRefSearchesTheObjectThenItsAncestors) {
  engine::SceneObject& enemy = scene.CreateObject("Enemy");
  Spot& owner = enemy.AddComponent<Spot>("enemy");
  engine::SceneObject& arm = scene.CreateObject("Arm", &enemy);
  // Arm has a Hit but no Spot, so finding a Spot from here requires the climb to Enemy.
  Hit& collider = arm.AddComponent<Hit>();

  Spot* found = nullptr;
  EXPECT_TRUE(Referencing::ComponentLookup::TryGetPhysRef(collider, found));
  EXPECT_EQ(found, &owner);
  EXPECT_EQ(Referencing::ComponentLookup::GetPhysRef<Hit>(arm), &collider);  // its own object first

  engine::RaycastHit hit;
  EXPECT_EQ(Referencing::ComponentLookup::GetPhysRef<Spot>(hit), nullptr);  // an empty hit
  // Starts out non-null to show that a miss clears it. The only Hit sits on the child Arm, so this
  // also shows that the search does not go down to children.
  Hit* none = &collider;
  EXPECT_FALSE(Referencing::ComponentLookup::TryGetPhysRef(enemy, none));
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace lookups_test
