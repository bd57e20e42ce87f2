#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CleanStartTest.h"

namespace physicstest {

// Writes "enter <other>" and "exit <other>" (prefixed by its object's name) into a shared log.
class TriggerLog final : public engine::Component, public engine::ITriggerListener {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::vector<std::string>& _log;
};

class PhysicsTest : public testsupport::CleanStartTest {
 protected:
  // Runs whole frames of one physics step each.
  void Step(int steps = 1);

  engine::SceneObject& Object(const std::string& name, glm::vec3 position,
                              engine::SceneObject* parent = nullptr);
  engine::BoxCollider& Box(const std::string& name, glm::vec3 position,
                           glm::vec3 size = glm::vec3(1.f), bool trigger = false);
  // A sphere with a rigid body (kinematic unless told otherwise, without gravity).
  engine::Rigidbody& Ball(const std::string& name, glm::vec3 position, bool kinematic = true);

  std::vector<std::string> log;

 private:
  double _clock = 0.0;
};

}  // namespace physicstest
