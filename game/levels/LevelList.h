#pragma once

#include <vector>

#include "game/levels/LevelData.h"
#include "game/levels/LevelLooping.h"

// The level catalogue: the levels in play order (index = catalogue index) and the rules for
// what to play once all of them have been completed. The entries are the content's assets,
// not owned here; they must outlive the list.
class LevelList {
 public:
  // Throws std::invalid_argument for an empty catalogue or a null entry, naming which.
  explicit LevelList(std::vector<LevelData*> availableLevels,
                     LevelLooping afterCompletion = LevelLooping::Repeat,
                     bool excludePreviousLevelFromRoll = true,
                     std::vector<int> excludeFromRandomIndexes = {});

  const std::vector<LevelData*>& AllLevels() const { return _availableLevels; }
  LevelLooping AfterCompletion() const { return _afterCompletion; }
  // Random choice never repeats the level just completed.
  bool ExcludePreviousLevelFromRoll() const { return _excludePreviousLevelFromRoll; }
  // Catalogue indices random choice never picks; indices outside the catalogue are ignored.
  const std::vector<int>& ExcludeFromRandomIndexes() const { return _excludeFromRandomIndexes; }

  int Count() const { return static_cast<int>(_availableLevels.size()); }
  // The entry at a catalogue index; throws std::out_of_range naming the index and the size.
  LevelData& At(int index) const;

 private:
  std::vector<LevelData*> _availableLevels;
  LevelLooping _afterCompletion = LevelLooping::Repeat;
  bool _excludePreviousLevelFromRoll = true;
  std::vector<int> _excludeFromRandomIndexes;
};
