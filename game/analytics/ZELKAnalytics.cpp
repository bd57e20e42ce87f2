#include "game/analytics/ZELKAnalytics.h"

#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/sdk/Sdk.h"
#include "framework/signals/Hub.h"
#include "game/profile/PlayerProfile.h"

namespace Analytics {

void ZELKAnalytics::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  engine::Sdk::Publisher().SetUp();
  Hub::GameStarted.Subscribe([this] { LevelStartEvent(); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { LevelCompleteEvent(); }).AddTo(token);
  // A failed level reports nothing, but it ends a level: what was journalled is synced.
  Hub::LevelFailed.Subscribe([] { engine::Sdk::SyncJournal(); }).AddTo(token);
}

void ZELKAnalytics::LevelStartEvent() {
  // A new dictionary each start: whoever kept the last one keeps it unchanged.
  engine::SdkParameters parameters;
  parameters["missionName"] = "Level N" + std::to_string(PlayerProfile::CurrentLevel() + 1);
  _dictionary = std::move(parameters);
  engine::Sdk::Publisher().MissionStarted(PlayerProfile::CurrentLevel() + 1, *_dictionary);
}

void ZELKAnalytics::LevelCompleteEvent() {
  engine::Sdk::Publisher().MissionComplete(_dictionary ? &*_dictionary : nullptr);
}

}  // namespace Analytics
