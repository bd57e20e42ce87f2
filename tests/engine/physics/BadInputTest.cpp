/*
 * Checks how the physics API answers values it cannot accept. Most calls throw
 * std::invalid_argument with a text that tests match for the component type, object or layer
 * concerned, and a refused setter must leave the earlier value in force. Layer names live in a
 * global table, so the test that adds one resets it at the end. Layer indices given straight to
 * the PhysicsWorld are checked by assertions, tested only where NDEBUG is not defined.
 */
#include <functional>
#include <stdexcept>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using BadInputTest = PhysicsTest;

TEST_F(BadInputTest, CollidersWithoutPositiveSizeAreRefusedNamingTheObject) {
  struct Case {
    const char* object;
    const char* type;
    std::function<void(engine::SceneObject&)> add;
  };
  // A single bad dimension is enough, as in FlatGate with 1 x 0 x 1. Box and sphere are tried with
  // both zero and a negative value.
  const Case cases[] = {
      {"FlatGate", "BoxCollider",
       [](auto& o) {
         // The lambda is generic, so the type of o is not known yet and the template keyword is
         // needed to parse the call.
         o.template AddComponent<engine::BoxCollider>(
             engine::BoxColliderSettings{.size = {1.f, 0.f, 1.f}});
       }},
      {"InsideOut", "BoxCollider",
       [](auto& o) {
         o.template AddComponent<engine::BoxCollider>(
             engine::BoxColliderSettings{.size = {1.f, 1.f, -2.f}});
       }},
      {"Dot", "SphereCollider",
       [](auto& o) {
         o.template AddComponent<engine::SphereCollider>(
             engine::SphereColliderSettings{.radius = 0.f});
       }},
      {"Hollow", "SphereCollider",
       [](auto& o) {
         o.template AddComponent<engine::SphereCollider>(
             engine::SphereColliderSettings{.radius = -1.f});
       }},
      {"Stick", "CapsuleCollider",
       [](auto& o) {
         o.template AddComponent<engine::CapsuleCollider>(
             engine::CapsuleColliderSettings{.radius = 0.f});
       }},
      {"Coin", "CapsuleCollider",
       [](auto& o) {
         o.template AddComponent<engine::CapsuleCollider>(
             engine::CapsuleColliderSettings{.height = -1.f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    engine::SceneObject& object = Object(c.object, {0.f, 0.f, 5.f});
    EXPECT_THAT([&] { c.add(object); },
                ThrowsMessage<std::invalid_argument>(
                    AllOf(HasSubstr(c.type), HasSubstr(std::string("(") + c.object + ")"))));
    // The refused collider is switched off and never joins the world, not even when its
    // object wakes again.
    object.SetActive(false);
    object.SetActive(true);
    // The component stays on the object after its constructor settings were refused; code that
    // catches the exception will still find it there, disabled.
    EXPECT_FALSE(object.GetComponent<engine::Collider>()->Enabled());
    engine::RaycastHit hit;
    // The ray runs from the origin along +Z straight through the object at z = 5, so a collider
    // that had joined the world would be hit.
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray{glm::vec3(0.f), {0.f, 0.f, 1.f}}, hit));
    // Every case uses the same position, so this object goes before the next one arrives.
    engine::Scene::Current().Destroy(object);
    Step();
  }
}

TEST_F(BadInputTest, ARefusedSizeKeepsTheOldOne) {
  engine::BoxCollider& box = Box("Gate", {0.f, 0.f, 5.f});
  EXPECT_THAT(
      [&] {
        box.SetSize({2.f, 0.f, 2.f});
      },
      ThrowsMessage<std::invalid_argument>(HasSubstr("BoxCollider:: (Gate) size")));
  EXPECT_EQ(box.Size(), glm::vec3(1.f));
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{glm::vec3(0.f), {0.f, 0.f, 1.f}}, hit));
  // The front face is at 5 - 0.5 = 4.5, so the shape in the world kept its size too, not just the
  // stored value.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(BadInputTest, AMasslessBodyCannotBeDynamic) {
  engine::SceneObject& bone = Object("Bone", glm::vec3(0.f));
  EXPECT_THAT([&] { bone.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.mass = 0.f}); },
              ThrowsMessage<std::invalid_argument>(
                  AllOf(HasSubstr("Rigidbody:: (Bone) mass"), HasSubstr("kinematic"))));

  // The second way to a massless dynamic body: zero mass is accepted while kinematic, so the check
  // must run again when the body is switched over.
  engine::SceneObject& other = Object("Hand", glm::vec3(0.f));
  auto& body = other.AddComponent<engine::Rigidbody>(
      engine::RigidbodySettings{.mass = 0.f, .isKinematic = true});
  EXPECT_THAT([&] { body.SetIsKinematic(false); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("Rigidbody:: (Hand) mass")));
  EXPECT_TRUE(body.IsKinematic());
  // A negative mass is refused even for a kinematic body.
  EXPECT_THROW(body.SetMass(-1.f), std::invalid_argument);

  // The order matters: the mass must be positive before the body may become dynamic.
  body.SetMass(3.f);
  body.SetIsKinematic(false);
  EXPECT_THROW(body.SetMass(0.f), std::invalid_argument);
  EXPECT_EQ(body.Mass(), 3.f);
}

TEST_F(BadInputTest, UnknownLayerNamesAreRefusedAndContentNamesTheRest) {
  EXPECT_EQ(engine::Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::Layers::LayerToName(3), "");
  // The error lists the existing layers by index and name, so a misspelt name can be corrected
  // from the message.
  EXPECT_THAT([] { engine::Layers::NameToLayer("Bodies"); },
              ThrowsMessage<std::invalid_argument>(
                  AllOf(HasSubstr("unknown layer name \"Bodies\""), HasSubstr("4 \"Water\""))));

  engine::Layers::SetLayerName(8, "Bodies");
  EXPECT_EQ(engine::Layers::NameToLayer("Bodies"), 8);
  // Each layer is one bit: 256 for layer 8 plus 16 for layer 4 gives 272.
  EXPECT_EQ(engine::Layers::GetMask({"Bodies", "Water"}).bits, (1u << 8) | (1u << 4));
  // A name may belong to one layer only, otherwise NameToLayer could not give a single answer.
  EXPECT_THAT([] { engine::Layers::SetLayerName(9, "Bodies"); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("layer 8 already has that name")));
  // Valid layers are 0 to 31, so 32 is the first index past the end.
  EXPECT_THROW(engine::Layers::SetLayerName(32, "Far"), std::invalid_argument);
  EXPECT_THROW(engine::Physics::IgnoreLayerCollision(0, 32), std::invalid_argument);

  engine::Layers::Reset();
  EXPECT_THROW(engine::Layers::NameToLayer("Bodies"), std::invalid_argument);
}

#ifndef NDEBUG
using BadInputDeathTest = PhysicsTest;

// EXPECT_DEATH runs its statement in a child process, so the aborted call does not touch the world
// of this one. The Physics call tested above throws for the same index.
TEST_F(BadInputDeathTest, TheWorldsLayerPairsOutsideZeroTo31AreCaughtInDebugBuilds) {
  auto& world = engine::physics::PhysicsWorld::Get();
  EXPECT_DEATH(world.LayersCollide(0, 32), "layers are 0 to 31");
  EXPECT_DEATH(world.LayersCollide(-1, 0), "layers are 0 to 31");
  EXPECT_DEATH(world.SetLayersCollide(32, 0, false), "layers are 0 to 31");
}
#endif

}  // namespace
}  // namespace physicstest
