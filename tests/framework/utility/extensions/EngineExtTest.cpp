/*
 * Checks helpers built on the engine's types: colours, layer masks, rotations, component searches,
 * unique ids, random enum values and routines. Pure calculations run as plain tests, while those
 * that need objects or captured log lines use a fixture that holds the current scene. Scene tests
 * build a small hierarchy, change its state through activation or destruction, and ask the same
 * helper again. Destruction takes two steps here, Destroy and then FlushDestroyed, before the weak
 * references are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/utility/extensions/EngineExt.h"
#include "tests/support/CleanStartTest.h"

namespace extensions_test {

// The values have gaps and do not start at 0, so a helper that returned a position in the list
// instead of the value would be caught.
enum class Lane { Left = 3, Middle = 7, Right = 11 };

struct Marker final : engine::Component {};
struct Other final : engine::Component {};

// The routine loops without end, so it cannot finish on its own before the test stops it.
struct Blinker final : engine::Component {
  engine::Routine Blink() {
    for (;;) co_await engine::NextFrame{};
  }
};

}  // namespace extensions_test

// Gives the values that RandomEnumValue can draw from. A specialization has to stand in a
// namespace that encloses the template and come before its first use, so the test namespace is
// closed above and opened again below.
template <>
struct Utility::EnumValues<extensions_test::Lane> {
  static constexpr std::array values{extensions_test::Lane::Left, extensions_test::Lane::Middle,
                                     extensions_test::Lane::Right};
};

namespace extensions_test {
namespace {

using Utility::EngineExt;

TEST(EngineExtTest, HexToColorReadsThreeChannels) {
  const glm::vec4 c = EngineExt::HexToColor("FF8000");
  // The hex pair 80 is 128, divided by 255; alpha is not in the text and comes out as 1.
  EXPECT_EQ(c, glm::vec4(1.f, 128.f / 255.f, 0.f, 1.f));
  EXPECT_EQ(EngineExt::HexToColor("00ff7f"), glm::vec4(0.f, 1.f, 127.f / 255.f, 1.f));
  EXPECT_THROW(EngineExt::HexToColor("FF80"), std::invalid_argument);
  // This text has six characters, so a length check alone would let it through; the leading # is
  // not a hex digit.
  EXPECT_THROW(EngineExt::HexToColor("#FF800"), std::invalid_argument);
}

TEST(EngineExtTest, LayerMasks) {
  const engine::LayerMask mask{(1u << 1) | (1u << 8)};
  EXPECT_TRUE(EngineExt::Contains(mask, 1));
  EXPECT_TRUE(EngineExt::Contains(mask, 33));  // taken modulo 32
  EXPECT_FALSE(EngineExt::Contains(mask, 2));
  EXPECT_EQ(EngineExt::MaskToLayer(engine::LayerMask::FromLayer(8)), 8);
  EXPECT_EQ(EngineExt::MaskToLayer(engine::LayerMask::FromLayer(0)), 0);
  EXPECT_EQ(EngineExt::MaskToLayer(engine::LayerMask::FromLayer(31)), 31);
  EXPECT_EQ(EngineExt::MaskToLayer({0b1100u}), 3);  // several layers: the highest
  // An empty mask gives -1, because 0 is a valid layer.
  EXPECT_EQ(EngineExt::MaskToLayer(engine::LayerMask::Nothing()), -1);
}

TEST(EngineExtTest, ColorMoveTowardsPerChannel) {
  // Each channel moves by at most 0.1 on its own. Red is already there, green rises to 0.1, blue
  // falls to 0.9, and alpha, only 0.05 away, lands on its target without overshooting.
  const glm::vec4 moved = EngineExt::MoveTowards(glm::vec4(0.5f, 0.f, 1.f, 0.2f),
                                                 glm::vec4(0.5f, 1.f, 0.f, 0.25f), 0.1f);
  EXPECT_FLOAT_EQ(moved.r, 0.5f);
  EXPECT_FLOAT_EQ(moved.g, 0.1f);
  EXPECT_FLOAT_EQ(moved.b, 0.9f);
  EXPECT_FLOAT_EQ(moved.a, 0.25f);
}

TEST(EngineExtTest, ClampXAxisLimitsTheTurnAboutX) {
  const glm::quat steep = glm::angleAxis(glm::radians(80.f), glm::vec3(1.f, 0.f, 0.f));
  const glm::quat clamped = EngineExt::ClampXAxis(steep, -30.f, 45.f);
  // The result is scaled so that w is 1, which makes x the tangent of half the angle. Twice the
  // arctangent therefore gives the angle back: x is about 0.414 for 45 degrees. The quaternion is
  // not of unit length in this form.
  EXPECT_FLOAT_EQ(clamped.w, 1.f);
  EXPECT_NEAR(2.f * glm::degrees(std::atan(clamped.x)), 45.f, 1e-3f);
  const glm::quat inside = EngineExt::ClampXAxis(
      glm::angleAxis(glm::radians(20.f), glm::vec3(1.f, 0.f, 0.f)), -30.f, 45.f);
  EXPECT_NEAR(2.f * glm::degrees(std::atan(inside.x)), 20.f, 1e-3f);
}

TEST(EngineExtTest, FixNaNsZeroesOnlyNotANumber) {
  glm::vec3 v(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2.f);
  EngineExt::FixNaNs(v);
  EXPECT_EQ(v.x, 0.f);
  EXPECT_TRUE(std::isinf(v.y));
  EXPECT_EQ(v.z, 2.f);
}

class EngineExtSceneTest : public testsupport::CleanStartTest {
 protected:
  engine::Scene& scene = engine::Scene::Current();
};

TEST_F(EngineExtSceneTest, ComponentNameAndTheNotAssignedError) {
  engine::SceneObject& object = scene.CreateObject("Profile");
  Marker& marker = object.AddComponent<Marker>();
  // The name ends with a space, so a message can be appended directly, as the error text below
  // shows.
  EXPECT_EQ(engine::ComponentName(marker), "Marker:: (Profile) ");
  EngineExt::ComponentNotAssigned(marker);
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(LogLines().Entries().back().message,
            "Marker:: (Profile) Component not assigned in the inspector");
  EXPECT_EQ(LogLines().Entries().back().context, "Profile");
}

TEST_F(EngineExtSceneTest, AssetNameUsesTheAssetsOwnType) {
  struct CoinLook final : engine::Object {
    CoinLook() : engine::Object("Gold") {}
  } asset;
  EXPECT_EQ(EngineExt::AssetName(asset), "CoinLook:: (Gold) ");
}

TEST_F(EngineExtSceneTest, IsActiveNeedsExistenceEnabledAndActiveInHierarchy) {
  engine::SceneObject& parent = scene.CreateObject("parent");
  engine::SceneObject& child = scene.CreateObject("child", &parent);
  Marker& marker = child.AddComponent<Marker>();
  EXPECT_TRUE(EngineExt::IsActive(&marker));
  EXPECT_TRUE(EngineExt::IsActive(&child));
  marker.SetEnabled(false);
  EXPECT_FALSE(EngineExt::IsActive(&marker));
  marker.SetEnabled(true);
  // The marker stays enabled and its own object is not switched off; the inactive parent alone
  // makes both count as inactive.
  parent.SetActive(false);
  EXPECT_FALSE(EngineExt::IsActive(&marker));
  EXPECT_FALSE(EngineExt::IsActive(&child));
  // The cast gives the null pointer a type, so that the component form of the helper is chosen.
  EXPECT_FALSE(EngineExt::IsActive(static_cast<const engine::Component*>(nullptr)));

  parent.SetActive(true);
  // Only the weak reference may be asked after the flush, since the raw pointer would then dangle.
  const engine::Weak<Marker> weak(&marker);
  EXPECT_TRUE(EngineExt::IsActive(weak));
  scene.Destroy(child);
  scene.FlushDestroyed();
  EXPECT_FALSE(EngineExt::IsActive(weak));
}

TEST_F(EngineExtSceneTest, GetComponentInParentPassesOverInactiveObjectsUnlessAsked) {
  engine::SceneObject& root = scene.CreateObject("root");
  Marker& rootMarker = root.AddComponent<Marker>();
  engine::SceneObject& middle = scene.CreateObject("middle", &root);
  Marker& middleMarker = middle.AddComponent<Marker>();
  engine::SceneObject& leaf = scene.CreateObject("leaf", &middle);
  Other& other = leaf.AddComponent<Other>();

  EXPECT_EQ(EngineExt::GetComponentInParent<Marker>(other, false), &middleMarker);
  middle.SetActive(false);
  EXPECT_EQ(EngineExt::GetComponentInParent<Marker>(other, true), &middleMarker);
  // With middle switched off, the search goes on past its marker and finds the one on root.
  EXPECT_EQ(EngineExt::GetComponentInParent<Marker>(other, false), &rootMarker);
}

TEST_F(EngineExtSceneTest, GetAddComponentAddsOnlyWhenMissing) {
  engine::SceneObject& object = scene.CreateObject("o");
  Marker& added = EngineExt::GetAddComponent<Marker>(object);
  // The second call must return the component added by the first, which the component count
  // confirms.
  EXPECT_EQ(&EngineExt::GetAddComponent<Marker>(object), &added);
  EXPECT_EQ(object.Components().size(), 1u);
  Other& viaTransform = EngineExt::AddComponent<Other>(object.transform());
  EXPECT_EQ(object.GetComponent<Other>(), &viaTransform);
}

TEST_F(EngineExtSceneTest, IfNullFillsOnlyUnsetOrDestroyedReferences) {
  engine::SceneObject& root = scene.CreateObject("root");
  Other& origin = root.AddComponent<Other>();
  engine::SceneObject& child = scene.CreateObject("child", &root);
  child.SetActive(false);
  Marker& childMarker = child.AddComponent<Marker>();

  engine::Weak<Marker> fromChildren;
  EngineExt::GetFromChildrenIfNull(origin, fromChildren);
  EXPECT_EQ(fromChildren.Get(), &childMarker);  // inactive children count

  engine::Weak<Marker> own;
  EngineExt::GetFromThisObjectIfNull(origin, own);
  // The child's marker does not count here: this helper looks at the origin's own object and
  // leaves the reference unset on a miss.
  EXPECT_EQ(own.Get(), nullptr);
  Marker& rootMarker = root.AddComponent<Marker>();
  EngineExt::GetFromThisObjectIfNull(origin, own);
  EXPECT_EQ(own.Get(), &rootMarker);

  EngineExt::GetFromChildrenIfNull(origin, fromChildren);  // already set: kept
  EXPECT_EQ(fromChildren.Get(), &childMarker);
  scene.Destroy(child);
  scene.FlushDestroyed();
  EngineExt::GetFromChildrenIfNull(origin, fromChildren);  // destroyed: refilled
  // With the child gone, the marker on root itself is found, so the search through children
  // includes the starting object.
  EXPECT_EQ(fromChildren.Get(), &rootMarker);

  engine::Weak<Other> fromParent;
  // The search through parents also begins at the starting object: rootMarker and origin both sit
  // on root.
  EngineExt::GetFromParentIfNull(rootMarker, fromParent);
  EXPECT_EQ(fromParent.Get(), &origin);
}

TEST_F(EngineExtSceneTest, GenerateUniqueIdDropsVowelsAndSpacesAndAddsAShortId) {
  engine::SceneObject& box = scene.CreateObject("Yellow Box");
  const std::string id = EngineExt::GenerateUniqueId(box);
  // Yellow Box loses Y, e, both o's and the space, leaving llwBx. Five letters, an underscore and
  // eight random characters make 14.
  EXPECT_EQ(id.size(), 14u);
  EXPECT_EQ(id.substr(0, 6), "llwBx_");
  EXPECT_TRUE(std::regex_match(id.substr(6), std::regex("[a-zA-Z0-9_-]{8}")));
  // A name made only of vowels, Y and spaces leaves nothing, so the id starts with the underscore.
  EXPECT_EQ(EngineExt::GenerateUniqueId(scene.CreateObject("AEIOUY aeiouy")).substr(0, 1), "_");
}

TEST_F(EngineExtSceneTest, RandomEnumValueDrawsEveryDeclaredValue) {
  std::set<Lane> seen;
  // If the three values are equally likely, the chance of missing one in 200 draws is about 3 *
  // (2/3)^200, which is negligible.
  for (int i = 0; i < 200; ++i) seen.insert(EngineExt::RandomEnumValue<Lane>());
  EXPECT_EQ(seen, (std::set<Lane>{Lane::Left, Lane::Middle, Lane::Right}));
}

TEST_F(EngineExtSceneTest, StopEndsTheRoutineAndClearsTheHandle) {
  Blinker& blinker = scene.CreateObject("b").AddComponent<Blinker>();
  engine::RoutineHandle handle = blinker.StartRoutine(blinker.Blink());
  ASSERT_TRUE(handle);
  // The handle is cleared through the caller's variable, which makes the repeated call below
  // harmless.
  EngineExt::Stop(blinker, handle);
  EXPECT_FALSE(handle);
  EngineExt::Stop(blinker, handle);  // unset: nothing happens
}

}  // namespace
}  // namespace extensions_test
