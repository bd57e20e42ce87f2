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
  // Each level's end syncs what was journalled, after the completion's own report.
  Hub::LevelComplete
      .Subscribe([this] {
        LevelCompleteEvent();
        engine::Sdk::SyncJournal();
      })
      .AddTo(token);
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
  // Sends what the start stored, not the profile's present level; null when no mission has
  // started.
  engine::Sdk::Publisher().MissionComplete(_dictionary ? &*_dictionary : nullptr);
}

}  // namespace Analytics
