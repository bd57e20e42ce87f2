#pragma once

#include <cstdint>
#include <vector>

#include "framework/signals/Payloads.h"
#include "framework/signals/Signal.h"

class LevelData;
class PlayerBody;

// The game-wide signals through which the game's parts talk. They are defined in Hub.cpp, in
// this order, and exist for the whole process; publishing is synchronous, so subscription
// order decides the order of effects.
class Hub {
 public:
  static Signal<> Cleanup;
  static Signal<> GameStarted;
  static Signal<LevelData*> GenerateLevel;
  static Signal<LevelMetaData> LevelGenerationCompleted;
  static Signal<float> LevelProgressChanged;  // 0 to 1
  static Signal<> LevelComplete;
  static Signal<> LevelFailed;
  static Signal<> LoadLevel;
  static Signal<PlayerBody*> UpdateStrongest;
  static Signal<float> UpdateMaxSpeed;
  static Signal<int> UpdateMaxLevel;
  static Signal<float> UpdateFeverDuration;  // seconds
  static Signal<float> UpdateSpeedStep;
  static Signal<float> UpdateStartSpeed;
  // The squad's own list object, not a copy: it is cleared and refilled at the next placement.
  static Signal<std::vector<PlayerBody*>*> SendSpawnedBodies;
  static Signal<> BodiesUpdated;
  static Signal<> RequestLobbyTransition;
  static Signal<> CoinFlightComplete;
  static Signal<std::int64_t> SoftCurrencyChanged;  // the new balance
  static Signal<bool> VibroDisabled;
  static Signal<bool> SoundDisabled;
  static Signal<RateUsRequest> ShowRateUs;
  static Signal<RateUsTrackData> TrackRateUs;
  static Signal<> ForceRefreshSoftCurrency;

  // Ends every subscription of every signal (the clean start of tests and host runs).
  static void Reset();
};
