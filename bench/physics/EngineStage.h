#pragma once

#include "bench/physics/StageLayout.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace physicsbench {

// The benchmark stage built from scene objects and physics components, as the game builds
// its stages; gates and joints carry a listener that counts enters.
class EngineStage {
 public:
  EngineStage();
  ~EngineStage();

  // Steers the runner as the game does with a finger on the joystick (its model turns a
  // little about the vertical axis, side to side, and the body moves on), then runs one
  // physics step and its trigger calls.
  void Step();

  int Enters() const;

 private:
  engine::Rigidbody* _runner = nullptr;
  engine::Transform* _model = nullptr;
  float _steer = kSteerDegrees;  // the model's turn in the next step
};

}  // namespace physicsbench
