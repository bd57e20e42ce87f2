#include "game/levels/Level.h"

#include <algorithm>
#include <functional>

#include "engine/core/DestroyNotifier.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"

void Level::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  _levelsToSpawn = &PlayerProfile::Bodies();
  Hub::SendSpawnedBodies
      .Subscribe([this](std::vector<PlayerBody*>* bodies) { TakeSpawnedBodies(bodies); })
      .AddTo(token);
  Hub::GameStarted.Subscribe([this] { HideAllButStrongest(); }).AddTo(token);
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& m) { CallAction(m); })
      .AddTo(token);
}

void Level::CallAction(const LevelMetaData& /*metaData*/) { UpdateBodiesList(); }

void Level::UpdateBodiesList() {
  // Sorting the profile's own list in place is what stores it as the profile's Bodies.
  std::sort(_levelsToSpawn->begin(), _levelsToSpawn->end(), std::greater<>());
  SignalExt::Fire(Hub::BodiesUpdated);
}

void Level::TakeSpawnedBodies(std::vector<PlayerBody*>* newList) {
  _mergeables = newList;
  // An empty squad names no strongest body, and nobody is told of one.
  _strongest = newList->empty() ? nullptr : newList->front();
  if (PlayerBody* strongest = _strongest.Get()) SignalExt::Fire(Hub::UpdateStrongest, strongest);
  for (PlayerBody* body : *newList)
    body->lvlIncreased.Subscribe([this, body] { OnBodyLevelIncreased(*body); }).AddTo(*_ltt);
  std::vector<int>& saved = PlayerProfile::Bodies();
  if (saved.size() > newList->size()) saved.resize(newList->size());
}

void Level::OnBodyLevelIncreased(PlayerBody& body) {
  // Taking over needs a higher level: a body that only draws level stays where it is.
  PlayerBody* strongest = _strongest.Get();
  if (strongest && strongest->Level() >= body.Level()) return;
  _strongest = &body;
  SignalExt::Fire(Hub::UpdateStrongest, &body);
}

PlayerBody* Level::Strongest() const { return _strongest.Get(); }

void Level::HideAllButStrongest() const {
  if (!_mergeables) return;
  for (PlayerBody* body : *_mergeables)
    if (body != _strongest.Get()) body->sceneObject().SetActive(false);
}

void Level::CompleteThisLevel() {
  PlayerProfile::AddCurrentLevel(1);
  SignalExt::Fire(Hub::LevelComplete);
}

void Level::FailThisLevel() { SignalExt::Fire(Hub::LevelFailed); }
