/*
 * Steps rigid bodies through the physics world and compares their velocities and positions with
 * values worked out by hand. A test makes bodies with Dynamic or with the base fixture's Ball,
 * which gives a kinematic one by default, sets forces, moves or settings on them, then calls Step
 * so that the simulation applies them and writes the result back to the transforms. Many expected
 * values depend on the length of a step, so kStep and the step counts have to agree with the step
 * the engine runs.
 */
#include <algorithm>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::RigidbodySettings;

// Seconds per physics step, used only to work out expected values: it does not set the engine's
// step. Fifty steps make one second.
constexpr float kStep = 0.02f;

class RigidbodyTest : public PhysicsTest {
 protected:
  Rigidbody& Dynamic(const std::string& name, glm::vec3 position, RigidbodySettings settings = {}) {
    engine::SceneObject& object = Object(name, position);
    object.AddComponent<engine::SphereCollider>();
    return object.AddComponent<Rigidbody>(settings);
  }
};

TEST_F(RigidbodyTest, GravityPullsDynamicBodiesAndTheirTransforms) {
  Rigidbody& falling = Dynamic("Falling", {0.f, 10.f, 0.f});
  Rigidbody& floating = Dynamic("Floating", {5.f, 10.f, 0.f}, {.useGravity = false});
  // Velocity is updated before position, so n steps drop the body by g * kStep² * n(n + 1) / 2.
  // For 50 steps that is 9.81 * 0.0004 * 1275, about 5.003 m, hence the factor 1.02 below. A plain
  // 0.5 g t² gives 4.905 m, which the tolerance would reject.
  Step(50);  // one second
  // Semi-implicit Euler: 0.5 g t² plus one step's worth.
  EXPECT_NEAR(falling.transform().Position().y, 10.f - 0.5f * 9.81f * 1.02f, 0.02f);
  EXPECT_NEAR(falling.Position().y, falling.transform().Position().y, 1e-4f);
  EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(floating.transform().Position(), glm::vec3(5.f, 10.f, 0.f));

  engine::Physics::SetGravity(glm::vec3(0.f));
  const float y = falling.transform().Position().y;
  // Without gravity the body would still coast at the 9.81 m/s it has gained, so its velocity is
  // cleared too.
  falling.SetVelocity(glm::vec3(0.f));
  Step(10);
  EXPECT_NEAR(falling.transform().Position().y, y, 1e-4f);
}

TEST_F(RigidbodyTest, ASleepingBodyStaysWhereItIsUntilAPushWakesIt) {
  Rigidbody& falling = Dynamic("Falling", {0.f, 10.f, 0.f});
  Step(10);
  // After ten steps the body falls at about 1.96 m/s; the zero velocity checked below shows that
  // sleeping drops that speed.
  falling.Sleep();
  const glm::vec3 there = falling.transform().Position();
  Step(20);
  EXPECT_TRUE(falling.IsSleeping());
  EXPECT_EQ(falling.transform().Position(), there) << "gravity no longer moves it";
  EXPECT_EQ(falling.Velocity(), glm::vec3(0.f));

  // The push is along z only, so the lower y checked afterwards can come only from gravity acting
  // again.
  falling.AddForce({0.f, 0.f, 1.f}, ForceMode::VelocityChange);
  Step(5);
  EXPECT_FALSE(falling.IsSleeping());
  EXPECT_LT(falling.transform().Position().y, there.y);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesFollowTheirModes) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // mass 2, push 4 along x, after one step
  };
  // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step
  // time. The four speeds are therefore 0.04, 0.08, 2 and 4 m/s.
  const Case cases[] = {
      {ForceMode::Force, 4.f / 2.f * kStep},
      {ForceMode::Acceleration, 4.f * kStep},
      {ForceMode::Impulse, 4.f / 2.f},
      {ForceMode::VelocityChange, 4.f},
  };
  float z = 0.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Bodies from earlier cases stay in the scene, so each new one is placed 5 further along z to
    // keep them from touching.
    Rigidbody& body = Dynamic("Pushed", {0.f, 0.f, z += 5.f}, {.mass = 2.f, .useGravity = false});
    body.AddForce({4.f, 0.f, 0.f}, c.mode);
    Step();
    EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-4f);
  }
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
  Rigidbody& body = Dynamic("Frozen", glm::vec3(0.f),
                            {.useGravity = false,
                             .constraints = RigidbodyConstraints::FreezePositionX |
                                            RigidbodyConstraints::FreezeRotation});
  // An impulse along z applied 1 to the right of the centre gives a turning impulse of -10 about
  // y. With rotation frozen only the forward motion may remain: 10 m/s for 0.1 s, about 1 m.
  body.AddForceAtPosition({0.f, 0.f, 10.f}, {1.f, 0.f, 0.f}, ForceMode::Impulse);
  body.AddForce({10.f, 0.f, 0.f}, ForceMode::Impulse);
  Step(5);
  EXPECT_EQ(body.transform().Position().x, 0.f);
  EXPECT_GT(body.transform().Position().z, 0.5f);
  EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.f));

  body.SetConstraints(RigidbodyConstraints::None);
  body.AddForceAtPosition({0.f, 0.f, 10.f}, {1.f, 0.f, 0.f}, ForceMode::Impulse);
  Step();
  EXPECT_LT(body.AngularVelocity().y, -1.f);  // pushed forward on its right side: turns left
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesInTheNextStepAndPushes) {
  Rigidbody& pusher = Ball("Pusher", glm::vec3(0.f));
  Rigidbody& crate = Dynamic("Crate", {1.2f, 0.f, 0.f}, {.useGravity = false});

  pusher.MovePosition({0.1f, 0.f, 0.f});
  EXPECT_EQ(pusher.transform().Position(), glm::vec3(0.f));  // not before the step
  Step();
  EXPECT_NEAR(pusher.transform().Position().x, 0.1f, 1e-6f);
  EXPECT_NEAR(pusher.Position().x, 0.1f, 1e-6f);

  // The first move has already reached 0.1, so the loop starts at 2 and ends at 2.0, beyond the
  // crate's starting place at 1.2.
  for (int i = 2; i <= 20; ++i) {
    pusher.MovePosition({0.1f * static_cast<float>(i), 0.f, 0.f});
    Step();
  }
  EXPECT_NEAR(pusher.transform().Position().x, 2.f, 1e-5f);
  EXPECT_GT(crate.transform().Position().x, 2.5f);  // swept ahead, not passed through
}

TEST_F(RigidbodyTest, DynamicMovePositionPlacesTheBodyThenSimulates) {
  Rigidbody& body = Dynamic("Runner", glm::vec3(0.f));
  body.MovePosition({0.f, 0.f, 3.f});
  Step();
  const glm::vec3 p = body.transform().Position();
  EXPECT_NEAR(p.z, 3.f, 1e-5f);
  EXPECT_NEAR(p.y, -9.81f * kStep * kStep, 1e-4f);  // one step of gravity after the move

  // The steering pattern: stop, then move ahead a little every step.
  for (int i = 0; i < 10; ++i) {
    // Clearing the velocity each time keeps the fall from building up, and the ten moves of 0.2
    // take z from 3 to 5.
    body.SetVelocity(glm::vec3(0.f));
    body.ResetInertiaTensor();
    body.ResetCenterOfMass();
    body.MovePosition(body.Position() + glm::vec3(0.f, 0.f, 0.2f));
    Step();
  }
  EXPECT_NEAR(body.transform().Position().z, 5.f, 1e-4f);
}

TEST_F(RigidbodyTest, TransformsMovedByCodeAreFollowed) {
  Rigidbody& kinematic = Ball("Kinematic", glm::vec3(0.f));
  Rigidbody& dynamic = Dynamic("Dynamic", {0.f, 0.f, 5.f}, {.useGravity = false});
  kinematic.transform().SetPosition({3.f, 0.f, 0.f});
  dynamic.transform().SetPosition({-3.f, 0.f, 5.f});
  Step();
  EXPECT_NEAR(kinematic.Position().x, 3.f, 1e-5f);
  EXPECT_NEAR(dynamic.Position().x, -3.f, 1e-5f);
  EXPECT_NEAR(dynamic.transform().Position().x, -3.f, 1e-5f);

  engine::RaycastHit hit;
  // The ray runs along z at x = 3, where the kinematic body stands only after its move, so a hit
  // shows that its collision shape followed the transform as well.
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{3.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, hit));
  EXPECT_EQ(hit.rigidbody, &kinematic);
}

TEST_F(RigidbodyTest, DragSlowsEachStep) {
  Rigidbody& body = Dynamic("Sliding", glm::vec3(0.f), {.drag = 1.f, .useGravity = false});
  body.SetVelocity({10.f, 0.f, 0.f});
  Step();
  // One step scales the speed by 1 - drag * kStep, giving 9.8. Exponential decay would give about
  // 9.802, outside the tolerance.
  EXPECT_NEAR(body.Velocity().x, 10.f * (1.f - kStep), 1e-3f);
}

TEST_F(RigidbodyTest, CentreOfMassAndInertiaComeFromTheCollidersUntilSet) {
  engine::SceneObject& object = Object("Body", {0.f, 5.f, 0.f});
  object.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.center = {0.f, 1.f, 0.f}});
  Rigidbody& body = object.AddComponent<Rigidbody>(RigidbodySettings{.useGravity = false});
  EXPECT_NEAR(glm::distance(body.CenterOfMass(), glm::vec3(0.f, 1.f, 0.f)), 0.f, 1e-5f);
  const glm::vec3 computed = body.InertiaTensor();
  // A cube's inertia is m(a² + a²) / 12, which is 1/6 here.
  EXPECT_NEAR(computed.x, 1.f / 6.f, 0.02f);  // a unit cube of 1 kg

  body.SetCenterOfMass(glm::vec3(0.f));
  body.SetInertiaTensor(glm::vec3(5.f));
  EXPECT_EQ(body.CenterOfMass(), glm::vec3(0.f));
  EXPECT_EQ(body.InertiaTensor(), glm::vec3(5.f));
  EXPECT_NEAR(body.Position().y, 5.f, 1e-5f);  // the object stays where it is

  body.ResetCenterOfMass();
  body.ResetInertiaTensor();
  EXPECT_NEAR(glm::distance(body.CenterOfMass(), glm::vec3(0.f, 1.f, 0.f)), 0.f, 1e-5f);
  EXPECT_EQ(body.InertiaTensor(), computed);
  Step(5);
  EXPECT_NEAR(object.transform().Position().y, 5.f, 1e-5f);
}

TEST_F(RigidbodyTest, MadeDynamicAKinematicBodyStartsToFall) {
  Rigidbody& body = Ball("Runner", {0.f, 3.f, 0.f});
  // Gravity is switched on while the body is still kinematic, to show that the flag alone does not
  // move it.
  body.SetUseGravity(true);
  Step(5);
  EXPECT_EQ(body.transform().Position().y, 3.f);
  body.SetIsKinematic(false);
  Step(5);
  // Five steps of falling cover 9.81 * 0.0004 * 15, about 0.059 m, which puts the body near 2.941.
  EXPECT_LT(body.transform().Position().y, 2.95f);
}

// A ragdoll's bones are rigid bodies on objects nested in one another (the model's rig). Once
// made dynamic each bone goes where the simulation puts it, whichever of them joined first.
TEST_F(RigidbodyTest, NestedDynamicBonesFallTogetherWhicheverJoinedFirst) {
  // A child's transform is carried along by its parent's, so the order in which the results are
  // written could matter; both orders must give the same outcome.
  for (const bool childFirst : {false, true}) {
    SCOPED_TRACE(childFirst ? "child joined first" : "parent joined first");
    engine::SceneObject& hips = Object("Hips", {0.f, 10.f, 0.f});
    engine::SceneObject& spine = Object("Spine", {0.f, 12.f, 0.f}, &hips);
    engine::SceneObject& head = Object("Head", {0.f, 14.f, 0.f}, &spine);
    std::vector<engine::SceneObject*> bones = {&hips, &spine, &head};
    if (childFirst) std::reverse(bones.begin(), bones.end());
    std::vector<Rigidbody*> bodies;
    for (engine::SceneObject* bone : bones) {
      bone->AddComponent<engine::SphereCollider>();
      bodies.push_back(&bone->AddComponent<Rigidbody>(RigidbodySettings{.isKinematic = true}));
    }
    Step();
    for (Rigidbody* body : bodies) {
      body->SetIsKinematic(false);
      body->AddForce({0.f, 0.f, -500.f});
    }
    Step(10);
    // Ten steps drop the hips by about 0.22 m. A bone that also took on its parent's motion would
    // fall further than this and fail the checks below.
    const float fallen = 10.f - hips.transform().Position().y;
    EXPECT_GT(fallen, 0.1f);
    EXPECT_NEAR(12.f - spine.transform().Position().y, fallen, 1e-3f);
    EXPECT_NEAR(14.f - head.transform().Position().y, fallen, 1e-3f);
    EXPECT_NEAR(spine.transform().Position().z, hips.transform().Position().z, 1e-3f);
    EXPECT_NEAR(head.transform().Position().z, hips.transform().Position().z, 1e-3f);
    for (Rigidbody* body : bodies)
      EXPECT_NEAR(glm::distance(body->Position(), body->transform().Position()), 0.f, 1e-4f);
    // Destruction takes effect at the end of a frame, so a step runs before the next pass puts new
    // bones in the same places.
    engine::Scene::Current().Destroy(hips);
    Step();
  }
}

}  // namespace
}  // namespace physicstest
