/*
 * Checks that a line cast between two points reports only the colliders on that stretch. The
 * fixture puts two boxes on one axis and on different layers, so the expected count follows from
 * the end points, the mask or the buffer size alone. Hits are written into a buffer owned by the
 * caller, and the return value says how many entries are valid.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "framework/utility/math/PhysicsExt.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::PhysicsExt;

// Unit boxes on the +Z axis at 5 (layer 8) and 10 (layer 9).
class PhysicsExtTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    // The base setup comes first, so that the boxes are placed in the prepared scene.
    CleanStartTest::SetUp();
    Box("Near", 5.f, 8);
    Box("Far", 10.f, 9);
  }

  static void Box(const char* name, float z, int layer) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject(name);
    object.transform().SetPosition({0.f, 0.f, z});
    object.SetLayer(layer);
    object.AddComponent<engine::BoxCollider>();
  }

  // Four slots are more than the two boxes need, so the buffer limits a result only where a test
  // shortens it.
  std::array<engine::RaycastHit, 4> hits{};
};

TEST_F(PhysicsExtTest, LinecastStopsAtTheSecondPoint) {
  // The boxes span z 4.5 to 5.5 and 9.5 to 10.5, so a line to 12 crosses both and one to 7 only
  // the first.
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 0.f}, {0.f, 0.f, 12.f}, hits,
                                         engine::LayerMask::Everything()),
            2);
  EXPECT_EQ(hits[0].collider->sceneObject().Name(), "Near");
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 0.f}, {0.f, 0.f, 7.f}, hits,
                                         engine::LayerMask::Everything()),
            1);
  // Backwards from beyond the far box.
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 12.f}, {0.f, 0.f, 7.f}, hits,
                                         engine::LayerMask::Everything()),
            1);
  EXPECT_EQ(hits[0].collider->sceneObject().Name(), "Far");
}

TEST_F(PhysicsExtTest, LinecastHonoursTheMaskAndTheBuffer) {
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 0.f}, {0.f, 0.f, 12.f}, hits,
                                         engine::LayerMask::FromLayer(9)),
            1);
  EXPECT_EQ(hits[0].collider->sceneObject().Name(), "Far");
  // Both boxes lie on the line, but the count is capped at the single slot given.
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 0.f}, {0.f, 0.f, 12.f},
                                         std::span(hits).first(1), engine::LayerMask::Everything()),
            1);
  // Equal end points give no direction and no length, and the answer is zero hits.
  EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0.f, 0.f, 3.f}, {0.f, 0.f, 3.f}, hits,
                                         engine::LayerMask::Everything()),
            0);
}

}  // namespace
