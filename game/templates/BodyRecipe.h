#pragma once

#include <memory>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ColliderDef.h"
#include "game/content/SquadDef.h"
#include "game/templates/FigureRecipe.h"

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

class PlayerBody;

// The recipe of the squad's body. The root, on the body layer, carries the PlayerBody with the
// content's rigid body, its Mergeable, and the LevelUpVFX, FeverModeVFX and FeverTrail of its
// effects; under it:
//   "Model 0", "Model 1", ...  one per level, on the body layer, each with its collider, an
//                              Animator playing the squad's controller, a PlayerAnimator and
//                              its figure. A fresh copy shows model 0; the body shows the model
//                              of its level from then on. Model n's collider stands for the
//                              body while model n is shown: it is the only active solid
//                              collider under the rigid body.
//   "Level-up Effect", "Fever Burst", "Fever Stream"  the particle effects, at waist height;
//   "Fever Trail"              the trail, hidden until fever begins.
// Every subscription of the body's components lasts as long as the body (the root's token).
class BodyRecipe {
 public:
  explicit BodyRecipe(const SquadDef& squad);

  void operator()(engine::SceneObject& root) const;

 private:
  struct Model {
    FigureRecipe figure;
    ColliderDef collider;
  };

  void AddEffects(engine::SceneObject& root, PlayerBody& body) const;

  engine::RigidbodySettings _rigidbody;
  std::vector<Model> _models;
  std::shared_ptr<const engine::AnimatorController> _animator;  // shared by every model
  engine::ParticleSystemDesc _levelUp;
  engine::ParticleSystemDesc _feverBurst;
  engine::ParticleSystemDesc _feverStream;
  engine::TrailRendererDesc _feverTrail;
};
