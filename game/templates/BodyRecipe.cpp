#include "game/templates/BodyRecipe.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/FeverTrail.h"
#include "game/player/LevelUpVFX.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/templates/AddCollider.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelLabel.h"
#include "game/templates/ParticleLook.h"

namespace {

constexpr glm::vec3 kWaist{0.f, 0.6f, 0.f};  // where the effects play, from the feet
constexpr glm::vec3 kFeet{0.f, 0.1f, 0.f};   // where the trail is laid

engine::TrailRendererDesc TrailOf(const TrailLookDef& look) {
  return {.time = look.time,
          .startWidth = look.width,
          .startColor = look.color,
          .endColor = {look.color.r, look.color.g, look.color.b, 0.f}};
}

template <class T, class Desc>
T& AddAt(engine::SceneObject& root, const char* name, glm::vec3 at, const Desc& desc) {
  engine::SceneObject& object = root.scene().CreateObject(name, &root);
  object.transform().SetLocalPosition(at);
  return object.AddComponent<T>(desc);
}

}  // namespace

BodyRecipe::BodyRecipe(const SquadDef& squad)
    : _rigidbody(squad.rigidbody),
      _animator(std::make_shared<const engine::AnimatorController>(squad.animator)),
      _levelUp(BurstOf(squad.effects.levelUp)),
      _feverBurst(BurstOf(squad.effects.feverBurst)),
      _feverStream(StreamOf(squad.effects.feverStream)),
      _feverTrail(TrailOf(squad.effects.feverTrail)) {
  _models.reserve(squad.models.size());
  for (std::size_t level = 0; level < squad.models.size(); ++level) {
    const BodyModelDef& model = squad.models[level];
    _models.push_back({FigureRecipe(model.look, "Body " + std::to_string(level)), model.collider});
  }
}

void BodyRecipe::operator()(engine::SceneObject& root) const {
  root.SetLayer(GameLayers::kBody);
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& rigidbody = root.AddComponent<engine::Rigidbody>(_rigidbody);
  // The models' objects and colliders come first, as the body is handed them; each model's
  // look comes after the body it is handed, last on its object (the hooks of a model's other
  // components do not read it).
  PlayerBody::Wiring wiring{.bodyRB = &rigidbody};
  std::vector<engine::Collider*> colliders;
  for (std::size_t level = 0; level < _models.size(); ++level) {
    engine::SceneObject& model = root.scene().CreateObject("Model " + std::to_string(level), &root);
    model.SetLayer(GameLayers::kBody);
    model.SetActive(level == 0);
    colliders.push_back(&AddCollider(model, _models[level].collider));
    wiring.playerModels.push_back(&model);
  }
  wiring.bodyCollider = colliders.front();
  auto& body = root.AddComponent<PlayerBody>(wiring);
  for (std::size_t level = 0; level < _models.size(); ++level) {
    engine::SceneObject& model = *wiring.playerModels[level];
    model
        .AddComponent<PlayerAnimator>(
            PlayerAnimator::Wiring{.animator = &model.AddComponent<engine::Animator>(_animator),
                                   .playerBody = &body,
                                   .bodyCollider = colliders[level]})
        ._ltt = &token;
    _models[level].figure.Build(model);
    AddLevelLabel(model, model, _models[level].figure.Look().height, static_cast<int>(level));
  }
  body._ltt = &token;

  root.AddComponent<Mergeable>(
          Mergeable::Wiring{.playerBody = &body, .mergeCollider = body.BodyCollider()})
      ._ltt = &token;
  AddEffects(root, body);
}

void BodyRecipe::AddEffects(engine::SceneObject& root, PlayerBody& body) const {
  engine::DestroyNotifier* token = body._ltt;
  root.AddComponent<LevelUpVFX>(LevelUpVFX::Wiring{
                                    .playerBody = &body,
                                    .levelUpVFX = &AddAt<engine::ParticleSystem>(
                                        root, "Level-up Effect", kWaist, _levelUp)})
      ._ltt = token;

  root.AddComponent<FeverModeVFX>(
          FeverModeVFX::Wiring{.playerBody = &body,
                               .ActivationVFX = &AddAt<engine::ParticleSystem>(
                                   root, "Fever Burst", kWaist, _feverBurst),
                               .TrailVFX = &AddAt<engine::ParticleSystem>(
                                   root, "Fever Stream", kWaist, _feverStream)})
      ._ltt = token;

  auto& trail = AddAt<engine::TrailRenderer>(root, "Fever Trail", kFeet, _feverTrail);
  trail.SetEnabled(false);  // shown while fever lasts
  root.AddComponent<FeverTrail>(FeverTrail::Wiring{.trail = &trail, .playerBody = &body})._ltt =
      token;
}
