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
class TextLabel;
class Transform;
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
//                              Each model also holds its "Merge Burst" (in the model's colours)
//                              and a "Max Tag" over its number, off below the top level.
//   "Level-up Effect", "Fever Burst", "Fever Stream"  the particle effects, at waist height;
//   "Fever Trail"              the trail, hidden until fever begins;
//   "Popup", "Banner"          floating texts over the tallest model: what a merge, a gate or
//                              a knock gave, and the fever banner above them.
// MergeFeedback and RunFeedback, on the root, make those answer.
// Every subscription of the body's components lasts as long as the body (the root's token).
class BodyRecipe {
 public:
  explicit BodyRecipe(const SquadDef& squad);

  void operator()(engine::SceneObject& root) const;

 private:
  struct Model {
    FigureRecipe figure;
    ColliderDef collider;
    engine::ParticleSystemDesc mergeBurst;  // in the model's colours
  };
  // What each model adds for the feedback: filled while the models are built.
  struct ModelParts {
    std::vector<engine::Transform*> figures;
    std::vector<engine::ParticleSystem*> bursts;
    std::vector<engine::TextLabel*> maxTags;
  };

  void AddEffects(engine::SceneObject& root, PlayerBody& body, ModelParts parts) const;
  void AddModelParts(engine::SceneObject& model, const Model& look,
                     const std::vector<engine::SceneObject*>& figure, ModelParts& parts) const;

  engine::RigidbodySettings _rigidbody;
  std::vector<Model> _models;
  std::shared_ptr<const engine::AnimatorController> _animator;  // shared by every model
  engine::ParticleSystemDesc _levelUp;
  engine::ParticleSystemDesc _feverBurst;
  engine::ParticleSystemDesc _feverStream;
  engine::TrailRendererDesc _feverTrail;
  BodyEffectsDef _effects;
};
