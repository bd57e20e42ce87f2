#include "game/player/Mergeable.h"

#include <algorithm>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

namespace {
// Removes the first entry equal to `value`, if there is one.
void RemoveOne(std::vector<int>& levels, int value) {
  if (auto found = std::find(levels.begin(), levels.end(), value); found != levels.end())
    levels.erase(found);
}
}  // namespace

void Mergeable::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  if (!playerBody) playerBody = GetComponent<PlayerBody>();
  PlayerBody& body = RequireField(*this, playerBody, "playerBody");
  if (!mergeCollider) mergeCollider = body.BodyCollider();
  RequireField(*this, mergeCollider, "mergeCollider");
  body.levelSet
      .Subscribe([this](int value) {
        level = value;
        // The squad spawner sets the level right after it puts the body on its place. A body
        // reused from the pool may stand on another place than at its first placement.
        TakePlace();
      })
      .AddTo(token);
  body.SetNewCollider.Subscribe([this](engine::Collider* collider) { mergeCollider = collider; })
      .AddTo(token);
}

// Bodies are placed in the frame they are activated, so this is where the first one put it.
void Mergeable::Start() { TakePlace(); }

void Mergeable::TakePlace() { _placeCoordinates = transform().Position(); }

void Mergeable::PickThisUp() { mergeCollider->SetEnabled(false); }

void Mergeable::Drop() {
  transform().SetPosition(_placeCoordinates);
  mergeCollider->SetEnabled(true);
}

void Mergeable::MergeAway() {
  RemoveOne(PlayerProfile::Bodies(), playerBody->Level());
  sceneObject().SetActive(false);
}

void Mergeable::LevelUp() {
  level += 1;
  std::vector<int>& saved = PlayerProfile::Bodies();
  RemoveOne(saved, playerBody->Level());
  saved.push_back(level);
  // Counted, not "while below": a body already at its own maximum level ignores the request,
  // and must not hang the merge.
  for (int missing = level - playerBody->Level(); missing > 0; --missing)
    SignalExt::Fire(playerBody->IncreasePower);
  SignalExt::Fire(Merged);
}
