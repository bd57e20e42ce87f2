// Bodies of several parts (a compound shape): each part meets what it touches on its own, as
// a part of its body, while the parts turn within the body or the body gains a part.
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;

class CompoundBodyTest : public PhysicsTest {
 protected:
  // A box part of `body`, on a child object of `parent` at `local`.
  SceneObject& Part(const std::string& name, SceneObject& parent, glm::vec3 local, glm::vec3 size) {
    SceneObject& part = Object(name, parent.transform().Position() + local, &parent);
    part.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = size});
    return part;
  }

  static void Turn(SceneObject& model, float degrees) {
    model.transform().SetLocalEulerAngles({0.f, degrees, 0.f});
  }
};

TEST_F(CompoundBodyTest, EachPartEntersAndLeavesATriggerOnItsOwn) {
  Box("Gate", glm::vec3(0.f), {0.2f, 1.f, 1.f}, /*trigger=*/true)
      .sceneObject()
      .AddComponent<TriggerLog>(log);
  SceneObject& body = Object("Body", {-3.f, 0.f, 0.f});
  auto& rigid =
      body.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
  SceneObject& model = Object("Model", {-3.f, 0.f, 0.f}, &body);
  Part("Left", model, {-0.5f, 0.f, 0.f}, glm::vec3(0.4f)).AddComponent<TriggerLog>(log);
  Part("Right", model, {0.5f, 0.f, 0.f}, glm::vec3(0.4f)).AddComponent<TriggerLog>(log);

  // The model turns a little every step, as a steered one does; the parts keep their order.
  float degrees = 2.f;
  for (float x = -3.f; x <= 3.f; x += 0.1f) {
    Turn(model, degrees = -degrees);
    rigid.MovePosition({x, 0.f, 0.f});
    Step();
  }

  EXPECT_THAT(
      log, ElementsAre("Gate enter Right", "Right enter Gate", "Gate exit Right", "Right exit Gate",
                       "Gate enter Left", "Left enter Gate", "Gate exit Left", "Left exit Gate"));
}

TEST_F(CompoundBodyTest, ACompoundRestsOnACompoundWhileItsPartsTurnAndItGainsOne) {
  // A table of two slabs with a gap between them, and a crate of two blocks above it, each
  // block over its own slab. Nothing else holds the crate up.
  SceneObject& table = Object("Table", glm::vec3(0.f));
  table.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
  Part("Slab", table, {-1.f, 0.f, 0.f}, {1.8f, 0.2f, 2.f});
  Part("Slab", table, {1.f, 0.f, 0.f}, {1.8f, 0.2f, 2.f});
  SceneObject& crate = Object("Crate", {0.f, 1.f, 0.f});
  auto& rigid = crate.AddComponent<engine::Rigidbody>(
      engine::RigidbodySettings{.constraints = engine::RigidbodyConstraints::FreezeRotation});
  SceneObject& model = Object("Model", {0.f, 1.f, 0.f}, &crate);
  Part("Block", model, {-0.3f, 0.f, 0.f}, glm::vec3(0.5f));
  Part("Block", model, {0.3f, 0.f, 0.f}, glm::vec3(0.5f));
  constexpr float kResting = 0.1f + 0.25f;  // the slabs' top plus half a block

  Step(100);
  EXPECT_NEAR(rigid.Position().y, kResting, 0.02f);

  float degrees = 3.f;
  for (int i = 0; i < 50; ++i) {
    Turn(model, degrees = -degrees);
    Step();
  }
  EXPECT_NEAR(rigid.Position().y, kResting, 0.02f);

  Part("Lid", model, {0.f, 0.35f, 0.f}, {0.8f, 0.2f, 0.5f});
  Step(50);
  EXPECT_NEAR(rigid.Position().y, kResting, 0.02f);
}

}  // namespace
}  // namespace physicstest
