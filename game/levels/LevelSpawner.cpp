/*
 * Chooses the catalogue level to play, announces it and records its completion. GameStarted is
 * passed on as LoadLevel, whose handler settles the profile's CurrentLevel, clears the old level
 * and publishes GenerateLevel, then LevelGenerationCompleted. Progress reaching 1 closes the level
 * in the profile and publishes LevelComplete. Between levels CurrentLevel is -1, meaning none is
 * chosen yet, while ProgressLevel counts completions.
 */
#include "game/levels/LevelSpawner.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/levels/LevelList.h"
#include "game/profile/PlayerProfile.h"


namespace {

// Each shift-and-xor can be undone, so distinct seeds give distinct results; 0 stays 0.
std::uint32_t XorshiftStep(std::uint32_t x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

}  // namespace

int LevelSpawner::RollRandomLevel(const LevelList& levelList, int prevPlayedLevel) {
  const int drawn =
      engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The cast wraps negative draws modulo 2^32, so -1 becomes 4294967295 and both halves of the int
  // range serve as seeds.
  return RollRandomLevel(levelList, prevPlayedLevel, static_cast<std::uint32_t>(drawn));
}

int LevelSpawner::RollRandomLevel(const LevelList& levelList, int prevPlayedLevel,
                                  std::uint32_t drawnSeed) {
  std::vector<int> candidates(static_cast<std::size_t>(levelList.Count()));
  std::iota(candidates.begin(), candidates.end(), 0);
  // Erases by value, not position, so an index that is absent or listed twice does no harm. With 5
  // levels, previous level 2 and exclusions 0 and 9, the candidates left are 1, 3 and 4.
  if (levelList.ExcludePreviousLevelFromRoll()) std::erase(candidates, prevPlayedLevel);
  for (int excluded : levelList.ExcludeFromRandomIndexes()) std::erase(candidates, excluded);
  if (candidates.empty())
    throw std::logic_error("LevelSpawner:: random choice has no candidate: the catalogue's " +
                           std::to_string(levelList.Count()) +
                           " levels are all excluded (previous level " +
                           std::to_string(prevPlayedLevel) + " and ExcludeFromRandomIndexes)");
  // The high 32 bits of m × x: a position from 0 to m - 1.
  const std::uint64_t position =
      (static_cast<std::uint64_t>(candidates.size()) * XorshiftStep(drawnSeed)) >> 32;
  // The position counts surviving candidates, not catalogue entries: with 1, 3 and 4 left and a
  // mixed value of 2147483648, 3 × 2147483648 >> 32 is 1, which picks level 3.
  return candidates[static_cast<std::size_t>(position)];
}

void LevelSpawner::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _levelList, "_levelList");
  Hub::GameStarted.Subscribe([] { SignalExt::Fire(Hub::LoadLevel); }).AddTo(token);
  Hub::LoadLevel
      .Subscribe([this] {
        // Has to run before LoadLevel, since it replaces a CurrentLevel of -1, which the catalogue
        // lookup would refuse.
        ValidateLevelIndex();
        LoadLevel(PlayerProfile::CurrentLevel());
        _isLevelComplete = false;
      })
      .AddTo(token);
  Hub::LevelProgressChanged.Subscribe([this](float p) { OnLevelProgressChanged(p); }).AddTo(token);
}

void LevelSpawner::ValidateLevelIndex() const {
  const int n = _levelList->Count();
  if (PlayerProfile::CurrentLevel() >= n) PlayerProfile::SetCurrentLevel(n - 1);
  // While some level was never completed, the next one in catalogue order is played.
  if (PlayerProfile::ProgressLevel() < n) {
    PlayerProfile::SetCurrentLevel(PlayerProfile::ProgressLevel());
    return;
  }
  // A level already chosen is played again until it is completed.
  if (PlayerProfile::CurrentLevel() != -1) return;
  int choice = 0;
  switch (_levelList->AfterCompletion()) {
    case LevelLooping::AlwaysLast:
      choice = n - 1;
      break;
    case LevelLooping::Repeat:
      // Seven completions in a catalogue of 5 give level 2. The catalogue refuses to be empty, so
      // n is never 0 here.
      choice = PlayerProfile::ProgressLevel() % n;
      break;
    case LevelLooping::Random:
      choice = RollRandomLevel(*_levelList, PlayerProfile::PreviousLevelPlayed());
      break;
    default:
      throw std::logic_error(engine::ComponentName(*this) + "AfterCompletion " +
                             std::to_string(static_cast<int>(_levelList->AfterCompletion())) +
                             " is not a LevelLooping (Random 0, Repeat 1, AlwaysLast 2)");
  }
  PlayerProfile::SetCurrentLevel(choice);
}

void LevelSpawner::LoadLevel(int level) const {
  // Looked up first, so a bad index fails before anything was announced or returned.
  LevelData& levelData = _levelList->At(level);
  // Cleanup and the return to the pools come before GenerateLevel, so that pooled objects taken by
  // its handlers are not swept away again.
  SpawnCurrentLevel();
  SignalExt::Fire(Hub::GenerateLevel, &levelData);
  SignalExt::Fire(Hub::LevelGenerationCompleted,
                  LevelMetaData{.ActualLevelIndex = level,
                                .VisualLevelIndex = PlayerProfile::ProgressLevel(),
                                .LevelData = &levelData});
}

void LevelSpawner::SpawnCurrentLevel() const {
  SignalExt::Fire(Hub::Cleanup);
  PoolingExt::ForceDecommissionAll();
}

void LevelSpawner::OnLevelProgressChanged(float progress) {
  // Written so that NaN completes nothing.
  if (!(progress >= 1.f) || _isLevelComplete) return;
  // Set before the announcement, so that a progress value published from inside a
  // LevelComplete handler cannot complete the level twice.
  _isLevelComplete = true;
  // Copied before the next line overwrites it; a later random choice uses it to avoid a repeat.
  // The profile is fully updated before LevelComplete, so its handlers see the new progress count.
  PlayerProfile::SetPreviousLevelPlayed(PlayerProfile::CurrentLevel());
  PlayerProfile::SetCurrentLevel(-1);
  PlayerProfile::AddProgressLevel(1);
  SignalExt::Fire(Hub::LevelComplete);
}
