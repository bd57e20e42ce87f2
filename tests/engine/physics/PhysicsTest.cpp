/*
 * Builds the objects the physics tests share and drives the frames they run in. Box and Ball both
 * create through Object, which puts the object in the current scene and then sets its world
 * position, so a child is placed by where it should stand and not by an offset from its parent.
 * Step feeds the frame loop one fixed step at a time.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace physicstest {

void TriggerLog::OnTriggerEnter(engine::Collider& other) {
  _log.push_back(sceneObject().Name() + " enter " + other.sceneObject().Name());
}

void TriggerLog::OnTriggerExit(engine::Collider& other) {
  _log.push_back(sceneObject().Name() + " exit " + other.sceneObject().Name());
}

void PhysicsTest::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // The clock moves before the frame and carries over between calls, so Step(2) followed by
    // Step() hands the loop 1, 2 and 3 fixed steps of time.
    _clock += engine::Time::kFixedDeltaTime;
    engine::FrameLoop::RunFrame(engine::Time::kFixedDeltaTime, _clock);
  }
}

engine::SceneObject& PhysicsTest::Object(const std::string& name, glm::vec3 position,
                                         engine::SceneObject* parent) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject(name, parent);
  object.transform().SetPosition(position);
  return object;
}

engine::BoxCollider& PhysicsTest::Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                                      bool trigger) {
  return Object(name, position)
      .AddComponent<engine::BoxCollider>(
          engine::BoxColliderSettings{.size = size, .isTrigger = trigger});
}

engine::Rigidbody& PhysicsTest::Ball(const std::string& name, glm::vec3 position, bool kinematic) {
  engine::SceneObject& object = Object(name, position);
  object.AddComponent<engine::SphereCollider>();
  return object.AddComponent<engine::Rigidbody>(
      engine::RigidbodySettings{.useGravity = false, .isKinematic = kinematic});
}

}  // namespace physicstest
