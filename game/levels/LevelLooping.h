#pragma once

// What the catalogue plays once every level has been completed at least once.
enum class LevelLooping : int {
  Random = 0,      // a random level, by the catalogue's exclusions
  Repeat = 1,      // round again in catalogue order
  AlwaysLast = 2,  // the last level, again and again
};
