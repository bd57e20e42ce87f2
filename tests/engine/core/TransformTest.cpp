/*
 * Checks that positions, rotations and scales combine correctly along a chain of parents and
 * convert back to local values. Each test builds objects in the current scene, changes local or
 * world values and compares the results with numbers worked out by hand. Reads are placed between
 * the changes on purpose, so that a kept world value that was not refreshed would show up.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Scene;

class TransformTest : public testsupport::CleanStartTest {};

// Compares by distance, since rotations leave small rounding errors, and prints the actual vector
// on failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  auto& parent = Scene::Current().CreateObject("parent");
  auto& child = Scene::Current().CreateObject("child", &parent);
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale(glm::vec3(2.f));
  child.transform().SetLocalPosition({0, 0, 1});

  // The local (0, 0, 1) is scaled to 2 and a yaw of 90 degrees turns +Z into +X, giving 10 + 2 =
  // 12.
  ExpectNear(child.transform().Position(), {12, 0, 0});  // forward of a yawed, scaled parent
  ExpectNear(child.transform().Forward(), {1, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 1});

  child.transform().SetPosition({10, 5, 0});
  // The world offset from the parent is (0, 5, 0); the yaw leaves Y alone and the scale of 2
  // halves it to 2.5.
  ExpectNear(child.transform().LocalPosition(), {0, 2.5f, 0});
  child.transform().SetRotation(glm::quat(1, 0, 0, 0));
  ExpectNear(child.transform().EulerAngles(), {0, 0, 0});
  // Cancelling the parent's 90 degree yaw takes -90, which is reported as 270.
  ExpectNear(child.transform().LocalEulerAngles(), {0, 270, 0});
  EXPECT_TRUE(child.transform().IsChildOf(parent.transform()));
}

// World values are kept between reads; every change above a transform must reach it.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
  auto& root = Scene::Current().CreateObject("root");
  auto& middle = Scene::Current().CreateObject("middle", &root);
  auto& leaf = Scene::Current().CreateObject("leaf", &middle);
  auto& other = Scene::Current().CreateObject("other");
  leaf.transform().SetLocalPosition({0, 0, 1});
  ExpectNear(leaf.transform().Position(), {0, 0, 1});

  root.transform().SetLocalPosition({5, 0, 0});  // two levels up
  ExpectNear(leaf.transform().Position(), {5, 0, 1});
  middle.transform().SetLocalEulerAngles({0, 90, 0});
  ExpectNear(leaf.transform().Position(), {6, 0, 0});
  ExpectNear(leaf.transform().Forward(), {1, 0, 0});
  root.transform().SetLocalScale(glm::vec3(3.f));
  // The scale stretches the leaf's offset from 1 to 3 but not the root's own position, so X is 5 +
  // 3.
  ExpectNear(leaf.transform().Position(), {8, 0, 0});

  other.transform().SetLocalPosition({0, 10, 0});
  middle.transform().SetParent(&other.transform(), false);  // a new parent, local values kept
  // The middle keeps its zero local position and its yaw, so the leaf sits at (0, 10, 0) plus (1,
  // 0, 0).
  ExpectNear(leaf.transform().Position(), {1, 10, 0});
  other.transform().SetLocalPosition({0, 20, 0});
  ExpectNear(leaf.transform().Position(), {1, 20, 0});
  ExpectNear(root.transform().Position(), {5, 0, 0});  // the old parent is not touched
}

TEST_F(TransformTest, EulerAnglesRoundTripInDegrees) {
  auto& o = Scene::Current().CreateObject("o");
  for (glm::vec3 angles :
       {glm::vec3(30, 45, 60), glm::vec3(0, 180, 0), glm::vec3(350, 10, 0), glm::vec3(80, 0, 20)}) {
    // Angles are read back as the same triple, not just as an equal rotation. 350 must not return
    // as -10.
    o.transform().SetLocalEulerAngles(angles);
    ExpectNear(o.transform().LocalEulerAngles(), angles);
  }
  o.transform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(o.transform().Up(), {-1, 0, 0});  // roll turns up towards -X
}

}  // namespace
