#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/SeedRuns.h"

// A level as a seed played it, with the figures the report tallies; the rest of no account.
inline LevelRecord Played(int level, const std::string& stage, int rowsBroken, int rows,
                          double progress, std::vector<int> squadIn = {1, 0}) {
  LevelRecord r;
  r.level = level;
  r.stage = stage;
  r.squadIn = squadIn;
  r.squadOut = squadIn;
  for (int i = 0; i < rowsBroken; ++i) r.squadOut.push_back(level);
  r.recruited = rowsBroken;
  r.rows = rows;
  r.rowsBroken = rowsBroken;
  r.feverSeconds = rowsBroken * 0.5;
  r.progress = progress;
  r.result = "win";
  r.coins = 50 + 5 * (level - 1);
  r.seconds = 10.0 + level;
  return r;
}

inline SeedRun Seed(std::uint32_t seed, std::vector<LevelRecord> levels,
                    const std::string& problem = "") {
  return {.seed = seed, .levels = std::move(levels), .problem = problem};
}

// Three seeds; the third ended after level 2. Level 3 came as a different stage per seed.
inline std::vector<SeedRun> ThreeSeeds() {
  return {Seed(1, {Played(1, "first", 1, 3, 0.5, {1, 0}), Played(2, "second", 0, 3, 0.25),
                   Played(3, "last", 2, 2, 1.0)}),
          Seed(2, {Played(1, "first", 1, 3, 0.7, {2}), Played(2, "second", 0, 3, 0.25),
                   Played(3, "first", 3, 3, 1.0)}),
          Seed(3, {Played(1, "first", 2, 3, 0.6, {3, 3, 1}), Played(2, "second", 0, 3, 0.25)},
               "it ended 2 of 3 levels")};
}
