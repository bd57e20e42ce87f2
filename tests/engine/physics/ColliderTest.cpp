/*
 * Checks the bounds and nearest-point queries of each collider shape against values worked out by
 * hand, in world space. Every row of one table places an object, scales and turns it, adds a
 * collider and then asks that collider directly. No physics step runs in between, so the answers
 * must follow from the transform and settings alone.
 */
#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using ColliderTest = PhysicsTest;

// One tolerance covers the distance between the points instead of each axis; the actual point is
// printed since the distance alone would not show where it went.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.f, 1e-4f)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Each case: a collider on an object at (0, 0, 5), scaled; its bounds' extents, and the
// nearest point of the volume and of the bounds to a probe.
TEST_F(ColliderTest, BoundsAndNearestPointsFollowShapeScaleAndRotation) {
  struct Case {
    const char* name;
    glm::vec3 scale;
    glm::vec3 eulerDegrees;
    std::function<engine::Collider&(engine::SceneObject&)> add;
    glm::vec3 extents;
    glm::vec3 probe;
    glm::vec3 nearest;
    glm::vec3 nearestOnBounds;
  };
  // Extents are half sizes. The turned box is a unit cube at 45 degrees, so an edge points along x
  // at half its diagonal, 0.5 x 1.4142 = 0.7071. A probe inside the volume comes back unchanged.
  const Case cases[] = {
      {"scaled box",
       glm::vec3(2.f),
       glm::vec3(0.f),
       [](auto& o) -> engine::Collider& {
         // Size 2 times scale 2 is 4 across, so the face is at x = 2.
         return o.template AddComponent<engine::BoxCollider>(
             engine::BoxColliderSettings{.size = glm::vec3(2.f)});
       },
       glm::vec3(2.f),
       {10.f, 0.f, 5.f},
       {2.f, 0.f, 5.f},
       {2.f, 0.f, 5.f}},
      {"turned box",
       glm::vec3(1.f),
       {0.f, 45.f, 0.f},
       [](auto& o) -> engine::Collider& { return o.template AddComponent<engine::BoxCollider>(); },
       {0.7071f, 0.5f, 0.7071f},
       {5.f, 0.f, 5.f},
       {0.7071f, 0.f, 5.f},
       {0.7071f, 0.f, 5.f}},
      {"sphere takes the largest scale",
       {1.f, 3.f, 1.f},
       glm::vec3(0.f),
       [](auto& o) -> engine::Collider& {
         // The radius grows from 0.5 to 1.5 with the largest scale, 3. The centre offset is scaled
         // too, to y = 3, which puts the top at 4.5.
         return o.template AddComponent<engine::SphereCollider>(
             engine::SphereColliderSettings{.center = {0.f, 1.f, 0.f}});
       },
       glm::vec3(1.5f),
       {0.f, 10.f, 5.f},
       {0.f, 4.5f, 5.f},
       {0.f, 4.5f, 5.f}},
      {"capsule along x",
       glm::vec3(1.f),
       glm::vec3(0.f),
       [](auto& o) -> engine::Collider& {
         // The height includes the caps, so the cap's centre is at x = 2 - 0.5 = 1.5. From there
         // the probe is (1.5, 2) away, 2.5 long; cut to the radius that is (0.3, 0.4), giving
         // (1.8, 0.4). The bounds have a square corner there, hence (2, 0.5).
         return o.template AddComponent<engine::CapsuleCollider>(engine::CapsuleColliderSettings{
             .radius = 0.5f, .height = 4.f, .axis = engine::CapsuleAxis::X});
       },
       {2.f, 0.5f, 0.5f},
       {3.f, 2.f, 5.f},
       {1.8f, 0.4f, 5.f},
       {2.f, 0.5f, 5.f}},
      {"inside point",
       glm::vec3(1.f),
       glm::vec3(0.f),
       [](auto& o) -> engine::Collider& { return o.template AddComponent<engine::BoxCollider>(); },
       glm::vec3(0.5f),
       {0.1f, 0.2f, 5.1f},
       {0.1f, 0.2f, 5.1f},
       {0.1f, 0.2f, 5.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier objects remain at the same spot, which does no harm because each query goes to one
    // collider and not to the world.
    engine::SceneObject& object = Object(c.name, {0.f, 0.f, 5.f});
    object.transform().SetLocalScale(c.scale);
    object.transform().SetLocalEulerAngles(c.eulerDegrees);
    engine::Collider& collider = c.add(object);
    const engine::Bounds bounds = collider.GetBounds();
    ExpectNear(bounds.extents, c.extents);
    ExpectNear(collider.ClosestPoint(c.probe), c.nearest);
    ExpectNear(collider.ClosestPointOnBounds(c.probe), c.nearestOnBounds);
  }
}

}  // namespace
}  // namespace physicstest
