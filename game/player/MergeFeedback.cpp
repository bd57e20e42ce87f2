/*
 * Answers merge signals with short tweens, particles and labels. Pop and Shake call Settle first,
 * then record a rest value and start a tween from it; Settle kills a live tween and writes that
 * value back, also when the run starts and on disable. RefreshTag works out the tag anew from
 * level, maximum and movement.
 */
#include "game/player/MergeFeedback.h"

#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/FloatingText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "framework/signals/Hub.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/Mergeable.h"
#include "game/player/PlayerBody.h"

namespace {
// Must stay even, since an odd number of yoyo loops would end away from the rest. A shake of 0.4 s
// gives swings of 0.1 s.
constexpr int kShakeSwings = 4;  // out and back, twice
}  // namespace

void MergeFeedback::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  PlayerBody& body = RequireField(*this, _w.playerBody, "playerBody");
  Mergeable& mergeable = RequireField(*this, _w.mergeable, "mergeable");
  RequireField(*this, _w.popup, "popup");
  const std::size_t models = body.PlayerModels().size();
  // Pop indexes these lists by the current model, so a shorter one would be read past its end.
  if (_w.figures.size() != models || _w.bursts.size() != models || _w.maxTags.size() != models)
    throw std::logic_error(engine::ComponentName(*this) +
                           "figures, bursts and maxTags need one entry per model (" +
                           std::to_string(models) + ")");
  for (std::size_t i = 0; i < models; ++i) {
    RequireField(*this, _w.bursts[i], "bursts[" + std::to_string(i) + "]");
    RequireField(*this, _w.maxTags[i], "maxTags[" + std::to_string(i) + "]").SetText(_w.maxText);
  }
  mergeable.Merged.Subscribe([this] { Pop(); }).AddTo(token);
  mergeable.Refused.Subscribe([this] { Shake(); }).AddTo(token);
  body.levelSet.Subscribe([this](int) { RefreshTag(); }).AddTo(token);
  body.lvlIncreased.Subscribe([this] { RefreshTag(); }).AddTo(token);
  body.Started
      .Subscribe([this] {
        Settle();  // the runner leaves with its model where its collider belongs
        RefreshTag();
      })
      .AddTo(token);
  Hub::UpdateMaxLevel
      .Subscribe([this](int value) {
        _maxLevel = value;
        RefreshTag();
      })
      .AddTo(token);
  RefreshTag();
}

void MergeFeedback::OnDisable() { Settle(); }

void MergeFeedback::Pop() {
  const auto shown = static_cast<std::size_t>(_w.playerBody->CurrentModel());
  // Comes before the scale is read: a merge during a pop would otherwise take the swollen scale
  // for the rest, and the figure would stay too large.
  Settle();
  if (engine::Transform* figure = _w.figures[shown]) {
    _popped = figure;
    _popRest = figure->LocalScale();
    // Half the time goes out and half back: scale 1.2 over 0.3 s swells to 1.2 times the rest in
    // 0.15 s, then returns.
    _pop = engine::Tweens::ScaleTo(*figure, _popRest * _w.pop.scale, _w.pop.time * 0.5f)
               .SetEase(engine::Ease::OutQuad)
               .SetLoops(2, engine::LoopType::Yoyo);
  }
  _w.bursts[shown]->Play();
  _w.popup->Show(_w.mergeText, {0.f, _w.popupHeights[shown], 0.f});
}

void MergeFeedback::Shake() {
  if (_w.shake.distance <= 0.f) return;
  Settle();
  engine::Transform& model =
      _w.playerBody->PlayerModels()[static_cast<std::size_t>(_w.playerBody->CurrentModel())]
          ->transform();
  _shaken = &model;
  _shakeRest = model.LocalPosition();
  _shake = engine::Tweens::LocalMoveTo(model, _shakeRest + glm::vec3(_w.shake.distance, 0.f, 0.f),
                                       _w.shake.time / kShakeSwings)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(kShakeSwings, engine::LoopType::Yoyo);
}

void MergeFeedback::Settle() {
  // The target and its rest are stored together with the tween, so an active tween has both.
  if (_pop.IsActive()) {
    _pop.Kill();
    _popped->SetLocalScale(_popRest);
  }
  if (_shake.IsActive()) {
    _shake.Kill();
    _shaken->SetLocalPosition(_shakeRest);
  }
}

void MergeFeedback::RefreshTag() {
  // The comparison also holds for a body above the maximum, should a lower one be published.
  const bool top = _w.playerBody->Level() >= _maxLevel && !_w.playerBody->IsMoving();
  for (engine::TextLabel* tag : _w.maxTags) tag->SetEnabled(top);
}
