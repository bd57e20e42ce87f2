#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ColliderDef.h"
#include "game/content/LookDef.h"

// One rigid body of an enemy's ragdoll, carried by a part of its figure. Bones stay kinematic
// while the model is animated; the collapse makes them dynamic.
struct BoneDef {
  std::string part = "Body";  // the figure part whose object carries the body
  ColliderDef collider;       // centre from the part's pivot
  engine::RigidbodySettings rigidbody{.isKinematic = true};  // mass in kilograms
};

// The enemy model of one level: its look, its animation (an idle state on layer 0, triggers
// "turnLeft" and "turnRight"), its ragdoll and how it falls.
struct EnemyModelDef {
  LookDef look;
  engine::AnimatorControllerDesc animator;
  std::vector<BoneDef> bones;    // sized for this model
  float delayBeforeFall = 0.2f;  // seconds from a turn or push order to the collapse
  float powerOfFall = -500.f;    // push along the model's forward axis; negative: backwards
};
