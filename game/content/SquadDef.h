#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/BodyEffectsDef.h"
#include "game/content/CameraFraming.h"
#include "game/content/ColliderDef.h"
#include "game/content/LookDef.h"
#include "game/content/SquadTuningDef.h"

// The body's model for one level: its look and the collider that stands for the body while
// the model is shown.
struct BodyModelDef {
  LookDef look;
  ColliderDef collider;
};

// The camera that follows the running body. The game sets its priority (0 in the lobby, 3
// in the run), so content gives only where it looks from.
struct RunCameraDef {
  engine::VirtualCamera::Settings settings{.priority = 0, .framedAspect = kContentCameraAspect};  // followOffset, fieldOfView
  glm::vec3 lookAt{0.f, 1.f, 4.f};  // the point it aims at, from the body, world axes
};

// The squad: the tuning every body takes (its base), the body template's models and physics,
// the steering and the run camera.
struct SquadDef : SquadTuningDef {
  float swipeSpeed = 5.f;  // sideways force and turn of the steered body

  std::vector<BodyModelDef> models;         // index = level
  engine::AnimatorControllerDesc animator;  // every model's; float "speed", trigger "fallen"
  // The body is kinematic in the lobby; the run makes it dynamic.
  engine::RigidbodySettings rigidbody{.isKinematic = true};
  RunCameraDef runCamera;
  engine::FloatingJoystick::Settings joystick;  // radius and dead zone
  BodyEffectsDef effects;
};
