#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/BodyEffectsDef.h"
#include "game/content/ColliderDef.h"
#include "game/content/LookDef.h"

// The body's model for one level: its look and the collider that stands for the body while
// the model is shown.
struct BodyModelDef {
  LookDef look;
  ColliderDef collider;
};

// The camera that follows the running body. The game sets its priority (0 in the lobby, 3
// in the run), so content gives only where it looks from.
struct RunCameraDef {
  engine::VirtualCamera::Settings settings{.priority = 0};  // followOffset, fieldOfView
  glm::vec3 lookAt{0.f, 1.f, 4.f};  // the point it aims at, from the body, world axes
};

// The squad: the tuning every body takes, the body template's models and physics, the
// steering and the run camera. Speeds are factors: the body runs 10 × speed units a second.
struct SquadDef {
  float startSpeed = 1.f;         // a run starts here; a body slowed to it or below falls
  float speedStep = 0.3f;         // one speed gate, one joint hit, the end of a fever
  float maxSpeed = 3.f;           // reaching it starts fever
  float feverModeDuration = 5.f;  // seconds
  int maxLevel = 6;               // power gates and merges stop here
  float swipeSpeed = 5.f;         // sideways force and turn of the steered body

  std::vector<BodyModelDef> models;         // index = level
  engine::AnimatorControllerDesc animator;  // every model's; float "speed", trigger "fallen"
  // The body is kinematic in the lobby; the run makes it dynamic.
  engine::RigidbodySettings rigidbody{.isKinematic = true};
  RunCameraDef runCamera;
  engine::FloatingJoystick::Settings joystick;  // radius and dead zone
  BodyEffectsDef effects;
};
