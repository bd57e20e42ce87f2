#pragma once

#include <string>
#include <vector>

#include "app/balance/SeedRuns.h"

// The spread of one measure over the seeds. The median of an even count is the mean of the
// middle two.
struct Spread {
  double min = 0.0, median = 0.0, max = 0.0;
  bool operator==(const Spread&) const = default;
};
Spread SpreadOf(std::vector<double> values);  // of at least one value

// The level of the strongest body when play was pressed: the one that ran.
int StrongestIn(const LevelRecord& record);

// One level across the seeds that reached it.
struct LevelSummary {
  int level = 0;
  std::vector<std::string> stages;  // the stages played at this level, each once, as first met
  int runs = 0;                     // seeds that ended this level
  Spread strongestIn, squadIn;      // the strongest body's level and the squad's size at play
  Spread rows, rowsBroken, rowsShare, recruited, feverSeconds, progress, coins, seconds;
  std::string verdict;  // what a designer should look at and why, or empty
};

// One stage across every level and seed that played it.
struct StageSummary {
  std::string stage;
  int plays = 0;
  Spread rows, rowsBroken, rowsShare, recruited, feverSeconds, progress;
  std::string verdict;
};

std::vector<LevelSummary> SummariseLevels(const std::vector<SeedRun>& runs);
std::vector<StageSummary> SummariseStages(const std::vector<SeedRun>& runs);  // as first met
