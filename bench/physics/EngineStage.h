#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace physicsbench {

// The benchmark stage built from scene objects and physics components, as the game builds
// its stages; gates and joints carry a listener that counts enters.
class EngineStage {
 public:
  EngineStage();
  ~EngineStage();

  // Turns the runner's model about the vertical axis, as steering does with the joystick.
  void Steer(float degrees);
  // Steers the runner as the game does, then runs one physics step and its trigger calls.
  void Step();

  int Enters() const;

 private:
  engine::Rigidbody* _runner = nullptr;
  engine::Transform* _model = nullptr;
};

}  // namespace physicsbench
