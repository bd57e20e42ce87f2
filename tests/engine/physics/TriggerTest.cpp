/*
 * Moves bodies in and out of trigger boxes and checks exactly which enter and exit calls arrive,
 * and in which order. The listeners of the fixture append to one shared log, so the sequence
 * across objects can be compared as a whole. Calls are delivered during a step, which is why a
 * change to position, layer or state is followed by Step before the log is read. Several tests
 * clear the log in between, so that a later check sees only new events.
 */
#include <stdexcept>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace physicstest {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerTest : public PhysicsTest {
 protected:
  // A trigger box "Gate" at the origin and a kinematic ball "Runner" to the left of it, both
  // listening.
  void SetUp() override {
    PhysicsTest::SetUp();
    // Only the gate is a trigger. The runner has an ordinary sphere, which shows that one trigger
    // in a pair is enough for both objects to be told.
    gate = &Box("Gate", glm::vec3(0.f), glm::vec3(1.f), /*trigger=*/true);
    gate->sceneObject().AddComponent<TriggerLog>(log);
    runner = &Ball("Runner", glm::vec3(-3.f, 0.f, 0.f));
    runner->sceneObject().AddComponent<TriggerLog>(log);
  }

  // One move and one step, so on return the events of that move are in the log.
  void MoveRunnerTo(float x) {
    runner->MovePosition({x, 0.f, 0.f});
    Step();
  }

  engine::BoxCollider* gate = nullptr;
  engine::Rigidbody* runner = nullptr;
};

TEST_F(TriggerTest, PassingThroughEntersOnceAndExitsOnceOnBothObjects) {
  // The gate reaches 0.5 from the origin and the ball has radius 0.5, so they overlap while x is
  // between about -1 and 1. Many steps fall inside that range, yet only the first may report an
  // enter.
  for (float x = -3.f; x <= 3.f; x += 0.25f) MoveRunnerTo(x);
  EXPECT_THAT(log, ElementsAre("Gate enter Runner", "Runner enter Gate", "Gate exit Runner",
                               "Runner exit Gate"));
}

TEST_F(TriggerTest, EnterAlsoReachesTheRigidBodyOfAChildCollider) {
  SceneObject& body = Object("Body", {0.f, 0.f, -3.f});
  body.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
  body.AddComponent<TriggerLog>(log);
  SceneObject& model = Object("Model", {0.f, 0.f, -3.f}, &body);
  model.AddComponent<engine::SphereCollider>(engine::SphereColliderSettings{.radius = 0.3f});
  model.AddComponent<TriggerLog>(log);
  // A step outside the gate comes first, so the enter below is caused by the move and not by the
  // objects being created.
  Step();
  body.transform().SetPosition(glm::vec3(0.f));
  Step();
  // The gate hears of the collider's object once, not of the body as well. On the other side Model
  // is told first, then the Body that carries the rigid body.
  EXPECT_THAT(log, ElementsAre("Gate enter Model", "Model enter Gate", "Body enter Gate"));
}

TEST_F(TriggerTest, LeavingTheWorldEndsTheOverlapWithoutExitAndComingBackEntersAgain) {
  // One way to take the gate out of the world, paired with the way that undoes it.
  struct Way {
    const char* name;
    void (*leave)(engine::Collider&);
    void (*come_back)(engine::Collider&);
  };
  const Way ways[] = {
      {"collider disabled", [](engine::Collider& c) { c.SetEnabled(false); },
       [](engine::Collider& c) { c.SetEnabled(true); }},
      {"object deactivated", [](engine::Collider& c) { c.sceneObject().SetActive(false); },
       [](engine::Collider& c) { c.sceneObject().SetActive(true); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    log.clear();
    MoveRunnerTo(0.f);
    ASSERT_THAT(log, ElementsAre("Gate enter Runner", "Runner enter Gate"));
    log.clear();
    way.leave(*gate);
    // Several steps, so an exit that came late would be seen too.
    Step(3);
    EXPECT_THAT(log, IsEmpty());
    // The runner has not moved and still stands in the gate, so the return alone must count as a
    // new enter.
    way.come_back(*gate);
    Step();
    EXPECT_THAT(log, ElementsAre("Gate enter Runner", "Runner enter Gate"));
    // Takes the runner out again, so the next way starts without an overlap. The exits this logs
    // are cleared at the top of the loop.
    MoveRunnerTo(-3.f);
  }
}

TEST_F(TriggerTest, StaticCollidersAndIgnoredLayersDoNotMeetTriggers) {
  Box("Wall", glm::vec3(0.f, 0.f, 0.5f));  // static, inside the gate
  Step();
  EXPECT_THAT(log, IsEmpty());

  runner->sceneObject().SetLayer(8);
  gate->sceneObject().SetLayer(9);
  engine::Physics::IgnoreLayerCollision(8, 9);
  // The runner now stands in the gate, but their layers ignore each other, so neither is told.
  MoveRunnerTo(0.f);
  Step();
  EXPECT_THAT(log, IsEmpty());

  // Once the layers meet again the existing overlap is reported, without the runner moving.
  engine::Physics::IgnoreLayerCollision(8, 9, false);
  Step();
  EXPECT_THAT(log, ElementsAre("Gate enter Runner", "Runner enter Gate"));
}

// A steered body turns its model every frame; its shape follows without the body leaving its
// overlaps. Moving the body itself to a layer the gate ignores ends the overlap.
TEST_F(TriggerTest, ABodyWhoseModelTurnsKeepsItsOverlapUntilItsLayerStopsMeeting) {
  SceneObject& body = Object("Body", glm::vec3(0.f));
  body.AddComponent<engine::Rigidbody>(engine::RigidbodySettings{.isKinematic = true});
  SceneObject& model = Object("Model", glm::vec3(0.f), &body);
  model.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.size = {0.4f, 0.4f, 0.2f}});
  Step();
  // Body and Model have no listener, so the gate's line is the only one.
  ASSERT_THAT(log, ElementsAre("Gate enter Model"));
  log.clear();
  // Small turns both ways and a large one of 30 degrees: none may show up as an exit followed by a
  // new enter.
  for (float degrees : {2.5f, -2.5f, 1.f, 0.f, 30.f}) {
    model.transform().SetLocalEulerAngles({0.f, degrees, 0.f});
    Step();
  }
  EXPECT_THAT(log, IsEmpty());
  // The gate's face at z = -0.5 lies in front of the model, so with triggers included the ray
  // would stop there.
  engine::Physics::SetQueriesHitTriggers(false);  // past the gate to the model
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray{{0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, hit));
  EXPECT_EQ(hit.transform, &body.transform());

  engine::Physics::IgnoreLayerCollision(8, engine::Layers::kDefault);
  // The collider sits on Model but the layer is set on Body. In contrast to leaving the world,
  // this end of an overlap does report an exit.
  body.SetLayer(8);
  Step();
  EXPECT_THAT(log, ElementsAre("Gate exit Model"));
}

// A gate that switches itself off on its first visitor: a second one in the same step is
// not reported, and a listener's failure is logged without stopping the others.
class OneShot final : public engine::Component, public engine::ITriggerListener {
 public:
  explicit OneShot(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(engine::Collider& other) override {
    _log.push_back("shot " + other.sceneObject().Name());
    // Switches the object off from inside its own callback, while the step may still have other
    // overlaps to report.
    sceneObject().SetActive(false);
  }

 private:
  std::vector<std::string>& _log;
};

class Throws final : public engine::Component, public engine::ITriggerListener {
 public:
  void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("listener broke"); }
};

TEST_F(TriggerTest, AGateThatSwitchesOffHearsOnlyItsFirstVisitor) {
  SceneObject& oneShot = Object("OneShot", {0.f, 0.f, 10.f});
  // Added before OneShot on the same object, so its exception is raised first and OneShot must
  // still be called.
  oneShot.AddComponent<Throws>();
  oneShot.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{.isTrigger = true});
  oneShot.AddComponent<OneShot>(log);
  engine::Rigidbody& second = Ball("Second", {0.f, 0.f, 7.f});
  runner->MovePosition({0.f, 0.f, 10.f});
  // Both balls arrive in the same step and overlap the gate, 0.2 apart, so there are two visitors
  // to choose from.
  second.MovePosition({0.f, 0.f, 10.2f});
  Step();
  EXPECT_THAT(log, ElementsAre("Runner enter OneShot", "shot Runner"));
  EXPECT_TRUE(LogLines().Contains("listener broke"));
  // Second remains in place for two more steps, and the inactive gate must not report it late.
  Step(2);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace physicstest
