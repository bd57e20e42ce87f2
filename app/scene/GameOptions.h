#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/Random.h"

// How to boot the game, whichever host it runs on (see RunningGame).
struct GameOptions {
  std::filesystem::path content;  // the content folder
  std::filesystem::path dataDir;  // the persistent data folder; the profile's file is under it
  std::uint32_t seed = engine::Random::kDefaultSeed;
  // Start-up hooks to add before the game's own, so they run first (a trace that must hear
  // every signal from the profile's load on, the data folder's lock).
  std::function<void()> installFirst;
  bool debugUi = false;  // compose the debug scene buttons
  // The UTC time at start-up, Unix seconds, for the rate-us rules' waits on a virtual clock:
  // fixed, so the rate-us record saved by two identical runs is the same (2026-01-01 unless
  // set). On real time the rules read the wall clock, so their day-long wait passes between
  // sessions.
  std::int64_t unixEpoch = 1'767'225'600;
};
