/*
 * Turns the squad's definition into a recipe, then builds bodies from it. The constructor converts
 * the looks to engine settings once; operator() only reads them, so one recipe serves many roots.
 * A build goes in order: token and rigid body, a first pass over the levels for objects and
 * colliders, the PlayerBody, a second pass for animation, figure and feedback parts, then
 * Mergeable and the effects. Lists are filled in level order, so one index means the same model in
 * all of them.
 */
#include "game/templates/BodyRecipe.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/FloatingText.h"
#include "engine/render/TextLabel.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/FeverTrail.h"
#include "game/player/LevelUpVFX.h"
#include "game/player/MergeFeedback.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerBody.h"
#include "game/player/RunFeedback.h"
#include "game/templates/AddCollider.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelLabel.h"
#include "game/templates/ParticleLook.h"

namespace {

// Both offsets are local to the object they are used under: the merge bursts take kWaist from
// their model, the other effects from the body's root.
constexpr glm::vec3 kWaist{0.f, 0.6f, 0.f};  // where the effects play, from the feet
constexpr glm::vec3 kFeet{0.f, 0.1f, 0.f};   // where the trail is laid
// Over a model's head: its number stands kNumberTop above it, the tag just over that.
constexpr float kNumberTop = 0.3f + 0.45f * 0.5f;
constexpr float kTagGap = 0.12f;
constexpr float kPopupGap = 0.6f;  // above the shown model's number
// Looks only: effects the game's sequence must not feed.
constexpr std::uint32_t kMergeBurstSeed = 0x4D524745u;

engine::TrailRendererDesc TrailOf(const TrailLookDef& look) {
  return {.time = look.time,
          .startWidth = look.width,
          .endWidth = look.endWidth,
          .startColor = look.color,
          .endColor = look.endColor};
}

// The merge burst in the model's own colours, with the look's sparkle added.
engine::ParticleSystemDesc MergeBurstOf(EffectLookDef look, const LookDef& model) {
  // `look` is a copy, so the squad's own look stays as it was for the next model. The two model
  // colours go in front of the sparkle colours.
  look.colors.insert(look.colors.begin(), {model.color, model.accentColor});
  return BurstOf(look, kMergeBurstSeed);
}

// Returns the FloatingText, which is what the feedback components are wired with. The label gets
// its colour and size here but no words.
engine::FloatingText& AddText(engine::SceneObject& root, const char* name, float height,
                              const PopupLookDef& look) {
  engine::SceneObject& object = root.scene().CreateObject(name, &root);
  object.transform().SetLocalPosition({0.f, height, 0.f});
  object.AddComponent<engine::TextLabel>(
      engine::TextLabelDesc{.color = look.color, .size = look.size, .faceCamera = true});
  return object.AddComponent<engine::FloatingText>(
      engine::FloatingTextDesc{.rise = look.rise, .seconds = look.time});
}

// Gives the component an object of its own, because the offset is set on the object's transform
// and several effects hang under one root at different heights.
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
      _feverTrail(TrailOf(squad.effects.feverTrail)),
      _effects(squad.effects) {
  _models.reserve(squad.models.size());
  for (std::size_t level = 0; level < squad.models.size(); ++level) {
    const BodyModelDef& model = squad.models[level];
    // The name keeps the materials of the levels apart: level 2 gets "Body 2" and "Body 2 Accent".
    _models.push_back({FigureRecipe(model.look, "Body " + std::to_string(level)), model.collider,
                       MergeBurstOf(squad.effects.mergeBurst, model.look)});
  }
}

void BodyRecipe::operator()(engine::SceneObject& root) const {
  root.SetLayer(GameLayers::kBody);
  // Made before the components that are handed its address; they all share this one token.
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& rigidbody = root.AddComponent<engine::Rigidbody>(_rigidbody);
  // The models' objects and colliders come first, as the body is handed them; each model's
  // look comes after the body it is handed, last on its object (the hooks of a model's other
  // components do not read it).
  PlayerBody::Wiring wiring{.bodyRB = &rigidbody};
  std::vector<engine::Collider*> colliders;
  ModelParts parts;
  for (std::size_t level = 0; level < _models.size(); ++level) {
    engine::SceneObject& model = root.scene().CreateObject("Model " + std::to_string(level), &root);
    model.SetLayer(GameLayers::kBody);
    model.SetActive(level == 0);
    colliders.push_back(&AddCollider(model, _models[level].collider));
    wiring.playerModels.push_back(&model);
  }
  // front() needs at least one model, so the squad must define one. It is model 0's collider,
  // matching the one model left active above.
  wiring.bodyCollider = colliders.front();
  // Passed without std::move, because the second pass still reads wiring.playerModels.
  auto& body = root.AddComponent<PlayerBody>(wiring);
  for (std::size_t level = 0; level < _models.size(); ++level) {
    engine::SceneObject& model = *wiring.playerModels[level];
    // The Animator is added while the wiring is being filled in, so it is on the model before the
    // PlayerAnimator that points to it.
    model
        .AddComponent<PlayerAnimator>(
            PlayerAnimator::Wiring{.animator = &model.AddComponent<engine::Animator>(_animator),
                                   .playerBody = &body,
                                   .bodyCollider = colliders[level]})
        ._ltt = &token;
    const std::vector<engine::SceneObject*> figure = _models[level].figure.Build(model);
    // The model is both carrier and figure root here, so the number belongs to its own level's
    // model and is not shared between levels.
    AddLevelLabel(model, model, _models[level].figure.Look().height, static_cast<int>(level));
    AddModelParts(model, _models[level], figure, parts);
  }
  // AddEffects reads the token back from the body, so it has to be set before that call.
  body._ltt = &token;

  // Has to be on the root before AddEffects runs, as MergeFeedback's wiring finds it there with
  // GetComponent.
  root.AddComponent<Mergeable>(
          Mergeable::Wiring{.playerBody = &body, .mergeCollider = body.BodyCollider()})
      ._ltt = &token;
  AddEffects(root, body, std::move(parts));
}

// Adds exactly one entry to each of the three lists per call, a null figure included. Skipping an
// entry would shift the later ones, and a level would then find another model's parts.
void BodyRecipe::AddModelParts(engine::SceneObject& model, const Model& look,
                               const std::vector<engine::SceneObject*>& figure,
                               ModelParts& parts) const {
  // Parents come first: the first part is the figure's root, which carries the rest. A model
  // drawn with no parts has nothing to pop.
  parts.figures.push_back(figure.empty() ? nullptr : &figure.front()->transform());
  parts.bursts.push_back(
      &AddAt<engine::ParticleSystem>(model, "Merge Burst", kWaist, look.mergeBurst));
  // Half the tag's size is added on top of the gap, which treats the position as the middle of the
  // text. A figure 1.0 high with a tag of size 0.2 gives 1.0 + 0.525 + 0.12 + 0.1 = 1.745.
  const float over = look.figure.Look().height + kNumberTop + kTagGap + _effects.maxTag.size * 0.5f;
  // No text is set on the tag here; its wording goes to MergeFeedback as maxText.
  parts.maxTags.push_back(&AddAt<engine::TextLabel>(
      model, "Max Tag", {0.f, over, 0.f},
      engine::TextLabelDesc{
          .color = _effects.maxTag.color, .size = _effects.maxTag.size, .faceCamera = true}));
}

// Expects the body's token to be set, the Mergeable to be on the root and `parts` to hold an entry
// for every model. It takes `parts` by value so that the lists can be moved on into MergeFeedback.
void BodyRecipe::AddEffects(engine::SceneObject& root, PlayerBody& body, ModelParts parts) const {
  engine::DestroyNotifier* token = body._ltt;
  root.AddComponent<LevelUpVFX>(LevelUpVFX::Wiring{.playerBody = &body,
                                                   .levelUpVFX = &AddAt<engine::ParticleSystem>(
                                                       root, "Level-up Effect", kWaist, _levelUp)})
      ._ltt = token;

  root
      .AddComponent<FeverModeVFX>(FeverModeVFX::Wiring{
          .playerBody = &body,
          .ActivationVFX = &AddAt<engine::ParticleSystem>(root, "Fever Burst", kWaist, _feverBurst),
          .TrailVFX = &AddAt<engine::ParticleSystem>(root, "Fever Stream", kWaist, _feverStream),
          .glow = _effects.feverGlow})
      ._ltt = token;

  auto& trail = AddAt<engine::TrailRenderer>(root, "Fever Trail", kFeet, _feverTrail);
  trail.SetEnabled(false);  // shown while fever lasts
  root.AddComponent<FeverTrail>(FeverTrail::Wiring{.trail = &trail, .playerBody = &body})._ltt =
      token;

  // Each show rises from over the shown model's number; the banner over the popup.
  std::vector<float> popupHeights;
  // One height per model, so the popup can start over whichever is shown: a figure 1.2 high gives
  // 1.2 + 0.525 + 0.6 = 2.325.
  for (const Model& model : _models)
    popupHeights.push_back(model.figure.Look().height + kNumberTop + kPopupGap);
  // Measured from the popup's position to the banner's. With a popup of size 0.4 and a banner of
  // size 0.6 it is 0.7; with both placed by their middles, the popup ends at 0.2 and the banner
  // begins at 0.4, so they do not overlap.
  const float bannerAbove = _effects.popup.size + _effects.feverBanner.size * 0.5f;
  const float popupAt = popupHeights.front();  // at rest; each show says where from
  // One popup serves both MergeFeedback and RunFeedback, while the banner goes to RunFeedback
  // alone.
  engine::FloatingText& popup = AddText(root, "Popup", popupAt, _effects.popup);
  engine::FloatingText& banner =
      AddText(root, "Banner", popupAt + bannerAbove, _effects.feverBanner);
  root.AddComponent<MergeFeedback>(
          MergeFeedback::Wiring{.playerBody = &body,
                                .mergeable = root.GetComponent<Mergeable>(),
                                .figures = std::move(parts.figures),
                                .bursts = std::move(parts.bursts),
                                .maxTags = std::move(parts.maxTags),
                                .popup = &popup,
                                .popupHeights = popupHeights,
                                .pop = _effects.mergePop,
                                .shake = _effects.refusedShake,
                                .mergeText = _effects.texts.merge,
                                .maxText = _effects.texts.max})
      ._ltt = token;
  // Comes after MergeFeedback because it moves popupHeights away, where MergeFeedback took a copy.
  // In the other order MergeFeedback would be given an emptied list.
  root.AddComponent<RunFeedback>(RunFeedback::Wiring{.playerBody = &body,
                                                     .popup = &popup,
                                                     .banner = &banner,
                                                     .popupHeights = std::move(popupHeights),
                                                     .bannerAbove = bannerAbove,
                                                     .rowHit = _effects.rowHit,
                                                     .texts = _effects.texts})
      ._ltt = token;
}
