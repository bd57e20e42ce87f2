/*
 * Checks the level catalogue once, when it is built, so that a later lookup needs only a range
 * check before it dereferences the entry.
 */
#include "game/levels/LevelList.h"

#include <stdexcept>
#include <string>
#include <utility>

LevelList::LevelList(std::vector<LevelData*> availableLevels, LevelLooping afterCompletion,
                     bool excludePreviousLevelFromRoll, std::vector<int> excludeFromRandomIndexes)
    : _availableLevels(std::move(availableLevels)),
      _afterCompletion(afterCompletion),
      _excludePreviousLevelFromRoll(excludePreviousLevelFromRoll),
      _excludeFromRandomIndexes(std::move(excludeFromRandomIndexes)) {
  // The checks read the members because the parameters have been moved from by now. LevelSpawner
  // relies on at least one entry: it uses Count() - 1 as an index and Count() as a divisor.
  if (_availableLevels.empty())
    throw std::invalid_argument("LevelList:: the catalogue holds no level; add at least one");
  for (std::size_t i = 0; i < _availableLevels.size(); ++i)
    if (!_availableLevels[i])
      throw std::invalid_argument("LevelList:: catalogue entry " + std::to_string(i) +
                                  " is not set");
}

LevelData& LevelList::At(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("LevelList:: no level at index " + std::to_string(index) +
                            " (the catalogue holds " + std::to_string(Count()) + " levels)");
  return *_availableLevels[static_cast<std::size_t>(index)];
}
