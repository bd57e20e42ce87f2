// A physics step of a small populated scene allocates nothing in steady state, with a
// steered two-part body (a compound shape) that keeps meeting new objects: obstacles it
// touches and gates it passes. Counted with the counting allocator and Bullet's own hooks.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistLink.h"
#include "engine/physics/ITriggerListener.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BulletAllocationCounter.h"

namespace physicstest {
namespace {

constexpr float kTrack = 30.f;   // the runner goes from 0 to here along z, then starts again
constexpr float kStride = 0.2f;  // per step
constexpr int kLap = static_cast<int>(kTrack / kStride);

class EnterCounter final : public engine::Component, public engine::ITriggerListener {
 public:
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

TEST(AllocationCountersTest, CountOperatorNewAndBulletsOwnAllocations) {
  EXPECT_EQ(testsupport::AllocationsDuring([] {
              int* volatile kept = new int(1);  // kept, so the pair cannot be folded away
              delete kept;
            }),
            1u);
  const std::uint64_t bullet = testsupport::BulletAllocationCount();
  btAlignedFree(btAlignedAlloc(64, 16));
  EXPECT_EQ(testsupport::BulletAllocationCount() - bullet, 1u);
}

// Ground; kinematic obstacles left and right that reach into the runner's path; gates across
// it; and the runner: a dynamic body whose model (a box and a head) turns side to side.
class PhysicsAllocationTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", {0.f, -0.5f, kTrack / 2.f}, {10.f, 1.f, kTrack + 4.f});
    for (float z = 2.f; z < kTrack; z += 2.f) {
      Ball("Obstacle", {std::fmod(z, 4.f) == 0.f ? 0.6f : -0.6f, 0.5f, z});
      if (std::fmod(z, 6.f) == 0.f)
        counter = &Box("Gate", {0.f, 1.f, z + 1.f}, {3.f, 2.f, 0.2f}, /*trigger=*/true)
                       .sceneObject()
                       .AddComponent<EnterCounter>();
    }
    engine::SceneObject& body = Object("Runner", {0.f, 0.5f, 0.f});
    runner = &body.AddComponent<engine::Rigidbody>(
        engine::RigidbodySettings{.constraints = engine::RigidbodyConstraints::FreezeRotation});
    model = &Object("Model", {0.f, 0.5f, 0.f}, &body).transform();
    model->sceneObject().AddComponent<engine::BoxCollider>(
        engine::BoxColliderSettings{.size = {0.6f, 1.f, 0.4f}});
    Object("Head", {0.f, 1.2f, 0.f}, &model->sceneObject())
        .AddComponent<engine::SphereCollider>(engine::SphereColliderSettings{.radius = 0.2f});
  }

  // Turns the model, moves the runner on (back to the start at the end), runs one step.
  // Returns whether an obstacle pushed the runner aside.
  bool SteerAndStep() {
    model->SetLocalEulerAngles({0.f, _steer, 0.f});
    _steer = -_steer;
    const float z = runner->Position().z + kStride;
    runner->SetVelocity(glm::vec3(0.f));
    runner->MovePosition({0.f, 0.5f, z > kTrack ? 0.f : z});
    Step();
    return std::abs(runner->Position().x) > 1e-4f;
  }

  engine::Rigidbody* runner = nullptr;
  engine::Transform* model = nullptr;
  EnterCounter* counter = nullptr;  // the last gate's

 private:
  float _steer = 5.f;  // degrees
};

TEST_F(PhysicsAllocationTest, ASteeredCompoundBodyMeetingNewObjectsAllocatesNothing) {
  for (int i = 0; i < 2 * kLap; ++i) SteerAndStep();  // every pair and list at its size
  const int entersBefore = counter->enters;
  int pushes = 0;
  const std::uint64_t bulletBefore = testsupport::BulletAllocationCount();

  const std::uint64_t news = testsupport::AllocationsDuring([&] {
    for (int i = 0; i < 3 * kLap; ++i) pushes += SteerAndStep();
  });

  EXPECT_EQ(news, 0u);
  EXPECT_EQ(testsupport::BulletAllocationCount() - bulletBefore, 0u);
  EXPECT_EQ(counter->enters - entersBefore, 2 * 3);  // each part, once a lap
  EXPECT_GT(pushes, 3 * 10);                         // it touched obstacles on every lap
}

// A ragdoll's limb leaves the world while its figure stands and joins again at each fall: the
// body, its collider and its link keep what they made the first time. Bullet's broadphase
// makes a proxy for each joining body, so only our own allocations are counted here.
TEST_F(PhysicsTest, ALimbLeavingAndJoiningAgainMakesNothingOfOurs) {
  Box("Ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
  engine::SceneObject& torsoObject = Object("Torso", {0.f, 1.f, 0.f});
  torsoObject.AddComponent<engine::BoxCollider>(
      engine::BoxColliderSettings{.size = {0.6f, 1.f, 0.4f}});
  auto& torso = torsoObject.AddComponent<engine::Rigidbody>();
  engine::SceneObject& armObject = Object("Arm", {0.4f, 1.4f, 0.f}, &torsoObject);
  auto& collider = armObject.AddComponent<engine::CapsuleCollider>(engine::CapsuleColliderSettings{
      .radius = 0.08f, .height = 0.6f, .center = {0.f, -0.3f, 0.f}});
  auto& arm = armObject.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.mass = 0.5f});
  auto& link = armObject.AddComponent<engine::ConeTwistLink>(
      engine::ConeTwistLinkSettings{.connectedBody = &torso});
  const auto fall = [&] {
    link.SetEnabled(false);
    collider.SetEnabled(false);
    arm.SetEnabled(false);
    Step(2);
    arm.SetEnabled(true);
    collider.SetEnabled(true);
    link.SetEnabled(true);
    Step(2);
  };
  fall();  // the first time makes the lists

  EXPECT_EQ(testsupport::AllocationsDuring(fall), 0u);
  EXPECT_TRUE(link.IsInWorld());
}

}  // namespace
}  // namespace physicstest
