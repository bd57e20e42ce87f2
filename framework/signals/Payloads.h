#pragma once

#include <string>

class LevelData;  // a level's data asset (level catalogue)

// The level just built: what was loaded and what the player is shown.
struct LevelMetaData {
  int ActualLevelIndex = 0;          // index into the level catalogue or stage template list
  int VisualLevelIndex = 0;          // zero-based; screens show VisualLevelIndex + 1
  ::LevelData* LevelData = nullptr;  // the level's data asset
};

struct RateUsRequest {
  bool IsCalledFromSettings = false;     // from the settings panel's rate button
  bool ShouldTransitionToLobby = false;  // the handler owes the lobby transition
};

struct RateUsTrackData {
  std::string ShowReason;  // why the rate-us screen was shown
  int RateResult = 0;      // stars chosen (1 for the first star); 0 when cancelled
};
