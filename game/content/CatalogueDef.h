#pragma once

#include <string>
#include <vector>

// One level of the catalogue. Its name is the level's name in analytics; the catalogue
// names each level after its stage.
struct LevelDataDef {
  std::string name;
  int completionReward = 50;  // coins
};

// What the catalogue plays once every level has been completed (values as the game's).
enum class CatalogueLooping : int { Random = 0, Repeat = 1, AlwaysLast = 2 };

// The level catalogue, in play order: index = stage index.
struct CatalogueDef {
  std::vector<LevelDataDef> levels;
  CatalogueLooping afterCompletion = CatalogueLooping::Repeat;
  bool excludePreviousLevelFromRoll = true;
  std::vector<int> excludeFromRandomIndexes;  // never picked at random
};
