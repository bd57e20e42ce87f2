#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistLink.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using ::testing::HasSubstr;

constexpr glm::vec3 kShoulder{0.5f, 0.4f, 0.f};  // the arm's pivot, from the torso's origin

// A torso (a dynamic box) with an arm hanging from its shoulder by a link, above the ground.
class ConeTwistLinkTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    torso = &Box("Torso", {0.f, 2.f, 0.f}, {0.8f, 1.f, 0.4f})
                 .sceneObject()
                 .AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.mass = 4.f});
    engine::SceneObject& armObject =
        Object("Arm", torso->transform().Position() + kShoulder, &torso->sceneObject());
    armObject.AddComponent<engine::CapsuleCollider>(engine::CapsuleColliderSettings{
        .radius = 0.08f, .height = 0.6f, .center = {0.f, -0.3f, 0.f}});
    arm = &armObject.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.mass = 0.5f});
    link = &armObject.AddComponent<engine::ConeTwistLink>(engine::ConeTwistLinkSettings{
        .connectedBody = torso, .swingDegrees = 40.f, .twistDegrees = 10.f});
  }

  // How far the arm's pivot has come off the torso's shoulder.
  float Separation() const {
    const glm::vec3 shoulder = torso->Position() + torso->Rotation() * kShoulder;
    return glm::length(arm->Position() - shoulder);
  }
  // The arm's turn off the direction it hung in, in the torso's frame: degrees.
  float SwingDegrees() const {
    const glm::vec3 down = glm::inverse(torso->Rotation()) * arm->Rotation() * glm::vec3(0, -1, 0);
    return glm::degrees(std::acos(glm::clamp(-down.y, -1.f, 1.f)));
  }

  engine::Rigidbody* torso = nullptr;
  engine::Rigidbody* arm = nullptr;
  engine::ConeTwistLink* link = nullptr;
};

TEST_F(ConeTwistLinkTest, TheLimbStaysOnItsShoulderWithinItsConeAsTheBodyTumbles) {
  ASSERT_TRUE(link->IsInWorld());
  torso->AddForce({12.f, 16.f, -6.f}, engine::ForceMode::Impulse);
  arm->AddForce({0.f, 0.f, 2.f}, engine::ForceMode::Impulse);  // flung off its rest

  float worstSeparation = 0.f, worstSwing = 0.f;
  for (int step = 0; step < 150; ++step) {
    Step();
    worstSeparation = std::max(worstSeparation, Separation());
    worstSwing = std::max(worstSwing, SwingDegrees());
  }

  EXPECT_GT(glm::length(torso->Position() - glm::vec3(0.f, 2.f, 0.f)), 1.f) << "it moved";
  EXPECT_LT(worstSeparation, 0.05f);
  EXPECT_LT(worstSwing, 40.f + 8.f) << "the cone holds, give or take the solver's slack";
}

TEST_F(ConeTwistLinkTest, ItIsInTheWorldOnlyWhileBothBodiesAreAndJoinsAgainInThePoseItFinds) {
  arm->SetEnabled(false);
  EXPECT_FALSE(link->IsInWorld());
  arm->SetEnabled(true);
  EXPECT_TRUE(link->IsInWorld());
  torso->SetEnabled(false);
  EXPECT_FALSE(link->IsInWorld());
  // The arm, alone, falls off; joined again it is held where it now is.
  Step(20);
  const glm::vec3 offset = arm->Position() - torso->Position();
  torso->SetEnabled(true);
  EXPECT_TRUE(link->IsInWorld());
  Step(5);
  EXPECT_NEAR(glm::length(arm->Position() - torso->Position()), glm::length(offset), 0.05f);
  link->SetEnabled(false);
  EXPECT_FALSE(link->IsInWorld());
}

TEST_F(ConeTwistLinkTest, ALinkWithoutItsBodiesIsRefusedByName) {
  engine::SceneObject& loose = Object("Loose", {3.f, 1.f, 0.f});
  engine::SceneObject& lone = Object("Lone", {5.f, 1.f, 0.f});
  lone.AddComponent<engine::Rigidbody>();
  struct Case {
    engine::SceneObject* object;
    engine::Rigidbody* connected;
    const char* says;
  };
  for (const Case& c : {Case{&loose, torso, "(Loose) needs a Rigidbody on its own object"},
                        Case{&lone, nullptr, "(Lone) has no connected body"},
                        Case{&lone, lone.GetComponent<engine::Rigidbody>(),
                             "(Lone) cannot connect its body to itself"}}) {
    try {
      c.object->AddComponent<engine::ConeTwistLink>(
          engine::ConeTwistLinkSettings{.connectedBody = c.connected});
      ADD_FAILURE() << "expected an error: " << c.says;
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("ConeTwistLink:: ") + c.says));
    }
  }
}

TEST_F(ConeTwistLinkTest, ADestroyedConnectedBodyIsLetGoOfForGood) {
  engine::Scene::Current().Destroy(*torso);
  Step(1);  // destroyed at the end of the frame

  EXPECT_FALSE(link->IsInWorld());
  Step(10);  // the arm falls alone, nothing touches the gone body (the sanitizers watch)
  EXPECT_EQ(link->Settings().connectedBody, nullptr);
}

}  // namespace
}  // namespace physicstest
