/*
 * Casts rays along +Z into a row of boxes and checks which colliders answer, in what order and at
 * what distance. The fixture places the row, and each test then narrows the result by layer mask,
 * maximum distance, trigger setting or enabled state. Boxes have their centre at the given
 * position, so a unit box at 5 is met at 4.5, and the expected distances follow from that. The
 * last test needs no scene objects, as it intersects rays with a mathematical plane.
 */
#include <array>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;

constexpr float kTolerance = 1e-3f;
// Starts at the origin and runs through the centres of the boxes, so their distances can be read
// straight from z.
const Ray kForward{glm::vec3(0.f), glm::vec3(0.f, 0.f, 1.f)};

// Unit boxes on the +Z axis: "Near" at 5 (layer 8), "Middle" at 10 (layer 9), "Far" at 15
// (layer 8).
class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    near = &Box("Near", {0.f, 0.f, 5.f});
    near->sceneObject().SetLayer(8);
    Box("Middle", {0.f, 0.f, 10.f}).sceneObject().SetLayer(9);
    Box("Far", {0.f, 0.f, 15.f}).sceneObject().SetLayer(8);
  }

  static std::string NameOf(const RaycastHit& hit) { return hit.transform->sceneObject().Name(); }

  engine::BoxCollider* near = nullptr;
};

TEST_F(RaycastTest, NearestHitReportsColliderPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.transform, &near->transform());
  // The box has no rigid body, so the hit carries none and its transform is the collider's own.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The front face is at 5 - 0.5 = 4.5, and its normal points back along the ray.
  EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
  EXPECT_NEAR(glm::distance(hit.point, glm::vec3(0.f, 0.f, 4.5f)), 0.f, kTolerance);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0.f, 0.f, -1.f)), 0.f, kTolerance);
}

TEST_F(RaycastTest, MaskAndMaximumDistanceChooseWhatIsHit) {
  struct Case {
    LayerMask mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
  };
  // Middle's front face is at 9.5, so a limit of 9.6 reaches it and 9.4 does not. For layer 8 a
  // limit of 4 stops short of Near's face at 4.5. No box is on layer 3, and with both layers in
  // the mask the nearer box wins.
  const Case cases[] = {
      {LayerMask::FromLayer(9), Physics::kMaxRayDistance, "Middle"},
      {LayerMask::FromLayer(9), 9.6f, "Middle"},
      {LayerMask::FromLayer(9), 9.4f, nullptr},
      {LayerMask::FromLayer(8), 4.f, nullptr},
      {LayerMask::FromLayer(3), Physics::kMaxRayDistance, nullptr},
      {LayerMask::FromLayer(8) | LayerMask::FromLayer(9), 100.f, "Near"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask.bits << " up to " << c.maxDistance);
    RaycastHit hit;
    const bool found = Physics::Raycast(kForward, hit, c.maxDistance, c.mask);
    ASSERT_EQ(found, c.expected != nullptr);
    if (found) {
      EXPECT_EQ(NameOf(hit), c.expected);
    }
  }
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndTheBufferKeepsTheNearest) {
  const std::vector<RaycastHit> all = Physics::RaycastAll(kForward);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(NameOf(all[0]), "Near");
  EXPECT_EQ(NameOf(all[1]), "Middle");
  EXPECT_EQ(NameOf(all[2]), "Far");
  EXPECT_NEAR(all[2].distance, 14.5f, kTolerance);

  // Three boxes lie on the ray but there is room for two: the count is what was written, and Far
  // is the one dropped.
  std::array<RaycastHit, 2> two;
  ASSERT_EQ(Physics::RaycastNonAlloc(kForward, two), 2);
  EXPECT_EQ(NameOf(two[0]), "Near");
  EXPECT_EQ(NameOf(two[1]), "Middle");

  std::array<RaycastHit, 5> five;
  // The mask leaves out Middle on layer 9, so Far moves up to index 1 and three slots stay unused.
  EXPECT_EQ(Physics::RaycastNonAlloc(kForward, five, 100.f, LayerMask::FromLayer(8)), 2);
  EXPECT_EQ(NameOf(five[1]), "Far");
}

TEST_F(RaycastTest, IgnoreRaycastLayersTriggersAndDisabledCollidersCanBeSkipped) {
  engine::BoxCollider& shield = Box("Shield", {0.f, 0.f, 2.f});
  shield.sceneObject().SetLayer(engine::Layers::kIgnoreRaycast);
  engine::BoxCollider& zone = Box("Zone", {0.f, 0.f, 3.f}, glm::vec3(1.f), /*trigger=*/true);
  Step();  // the layer change reaches the world with the step

  RaycastHit hit;
  // Shield's face at 1.5 is nearer than Zone's at 2.5, but the default mask leaves out its layer.
  // Only a mask of everything brings it back.
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(NameOf(hit), "Zone");
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 100.f, LayerMask::Everything()));
  EXPECT_EQ(NameOf(hit), "Shield");

  // With triggers out of queries the ray passes Zone, and Shield is still masked, which leaves
  // Near.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(NameOf(hit), "Near");

  Physics::SetQueriesHitTriggers(true);
  // Neither change is followed by a step, so the ray must already miss both a disabled collider
  // and one on an inactive object.
  zone.SetEnabled(false);
  near->sceneObject().SetActive(false);
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(NameOf(hit), "Middle");
}

TEST_F(RaycastTest, AColliderOfABodyAnswersWithTheBodysTransform) {
  engine::SceneObject& body = Object("Body", {0.f, 0.f, 2.f});
  auto& rigidbody =
      body.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
  engine::SceneObject& model = Object("Model", {0.f, 0.f, 2.f}, &body);
  auto& sphere = model.AddComponent<engine::SphereCollider>();

  RaycastHit hit;
  // The sphere sits on Model, a child of the body. The hit names that collider but gives the
  // transform of Body, which owns the rigid body. The distance is 2 - 0.5 = 1.5.
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.collider, &sphere);
  EXPECT_EQ(hit.rigidbody, &rigidbody);
  EXPECT_EQ(hit.transform, &body.transform());
  EXPECT_NEAR(hit.distance, 1.5f, kTolerance);

  // A second part makes the body's shape a compound: each part still answers for itself.
  engine::SceneObject& hat = Object("Hat", {0.f, 0.f, 3.5f}, &body);
  auto& box =
      hat.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = glm::vec3(0.5f)});
  // The limit of 4 keeps Near at 4.5 out of the list. Hat's half-metre box at 3.5 is met at 3.5 -
  // 0.25 = 3.25.
  const std::vector<RaycastHit> parts = Physics::RaycastAll(kForward, 4.f);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].collider, &sphere);
  EXPECT_EQ(parts[1].collider, &box);
  EXPECT_EQ(parts[1].rigidbody, &rigidbody);
  EXPECT_NEAR(parts[1].distance, 3.25f, kTolerance);
  hat.SetActive(false);

  rigidbody.SetEnabled(false);  // the collider stays, now static
  // Without an enabled body the hit falls back to the collider's own transform, Model's.
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &model.transform());
}

TEST_F(RaycastTest, PlaneRaycastMeetsTheLineAheadBehindOrNever) {
  // The first argument is the normal, here of length 2, and the second a point on the plane, so
  // the plane is y = 1. From y = 6 the distance down is 5, whatever the normal's length.
  const engine::Plane ground(glm::vec3(0.f, 2.f, 0.f), glm::vec3(0.f, 1.f, 0.f));
  float enter = -1.f;
  EXPECT_TRUE(ground.Raycast(Ray{{0.f, 6.f, 0.f}, {0.f, -1.f, 0.f}}, enter));
  EXPECT_NEAR(enter, 5.f, kTolerance);
  // Pointing away from the plane is a miss, yet enter still receives the signed distance to the
  // plane behind, -5.
  EXPECT_FALSE(ground.Raycast(Ray{{0.f, 6.f, 0.f}, {0.f, 1.f, 0.f}}, enter));
  EXPECT_NEAR(enter, -5.f, kTolerance);
  // A parallel ray never meets the plane, and enter is set to 0, not left at the -5 of the call
  // before.
  EXPECT_FALSE(ground.Raycast(Ray{{0.f, 6.f, 0.f}, {1.f, 0.f, 0.f}}, enter));
  EXPECT_EQ(enter, 0.f);
}

}  // namespace
}  // namespace physicstest
