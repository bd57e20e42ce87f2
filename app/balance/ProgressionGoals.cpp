/*
 * Weighs the runs against four goals on how the squad grows. Each goal function gathers figures by
 * seed, or by level for the rows, from the records that reach far enough, and tests them against
 * its limit. When no record qualifies, `measured` stays false and the figure says how far the
 * seeds got. The functions only read the runs and do not depend on each other; StrongestIn and
 * SpreadOf give them the same measures the level table uses.
 */
#include "app/balance/ProgressionGoals.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/balance/BalanceSummary.h"

namespace {

using L = ProgressionLevels;

constexpr double kMergeShare = 0.8;  // lobbies offering a merge
// Both ends are allowed. RowsInReach spells them out in words in its goal text, so a change here
// needs one there; kMergeShare is printed from its value.
constexpr double kFewestRows = 1.0 / 3.0, kMostRows = 0.9;

std::string Percent(double share) {
  char text[16];
  // Rounded for reading only: 0.796 prints as 80% yet falls short of a limit of 0.8, since the
  // goals compare the share itself.
  std::snprintf(text, sizeof text, "%.0f%%", share * 100.0);
  return text;
}

std::string Whole(double v) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// "3" when every seed agrees, else "1-3 (2)".
std::string Over(const Spread& s, std::string (*format)(double)) {
  if (s.min == s.max) return format(s.median);
  return format(s.min) + "-" + format(s.max) + " (" + format(s.median) + ")";
}

// The worst seed's figure, then the spread when the seeds differ.
std::string Worst(double worst, const Spread& s, std::string (*format)(double),
                  const std::string& unit = "") {
  // A worst of 12 in a spread of 4, 7 and 12, with the unit ` levels`, gives `12 levels; seeds
  // 4-12 (7)`.
  return format(worst) + unit + (s.min == s.max ? "" : "; seeds " + Over(s, format));
}

// Null when the run has no such level; else it points into `run`, so it is good only while those
// records stay put.
const LevelRecord* At(const SeedRun& run, int level) {
  for (const LevelRecord& record : run.levels)
    if (record.level == level) return &record;
  return nullptr;
}

std::string NotMeasured(int played, int needed) {
  return "the seeds played " + std::to_string(played) + " levels, it takes " +
         std::to_string(needed);
}

int LevelsPlayed(const std::vector<SeedRun>& runs) {
  int most = 0;
  for (const SeedRun& run : runs)
    for (const LevelRecord& record : run.levels) most = std::max(most, record.level);
  return most;
}

ProgressionGoal StillRising(const std::vector<SeedRun>& runs) {
  ProgressionGoal goal{.goal = "the strongest body going into level " + std::to_string(L::kLast) +
                               " is above the one going into level " +
                               std::to_string(L::kStretchUpTo)};
  std::vector<double> before, last;
  goal.met = true;
  for (const SeedRun& run : runs) {
    const LevelRecord* a = At(run, L::kStretchUpTo);
    const LevelRecord* b = At(run, L::kLast);
    // A seed that lacks either level is left out, not counted as a miss.
    if (!a || !b) continue;
    before.push_back(StrongestIn(*a));
    last.push_back(StrongestIn(*b));
    // Strictly above: a seed going from 6 to 7 passes, while one staying at 7 fails the goal for
    // all.
    goal.met &= StrongestIn(*b) > StrongestIn(*a);
  }
  goal.measured = !last.empty();
  // `met` began as true, so with no seed to test it would stay true without this.
  goal.met &= goal.measured;
  goal.figure = goal.measured ? "level " + std::to_string(L::kStretchUpTo) + ": " +
                                    Over(SpreadOf(before), Whole) + ", level " +
                                    std::to_string(L::kLast) + ": " + Over(SpreadOf(last), Whole)
                              : NotMeasured(LevelsPlayed(runs), L::kLast);
  return goal;
}

ProgressionGoal NewStrongestOften(const std::vector<SeedRun>& runs) {
  ProgressionGoal goal{.goal = "a new strongest level at least every " +
                               std::to_string(L::kLongestStretch + 1) + " levels up to level " +
                               std::to_string(L::kStretchUpTo)};
  // Holds only seeds that reached the end level, as a shorter run had less room for a long
  // stretch.
  std::vector<double> longest;
  for (const SeedRun& run : runs)
    if (At(run, L::kStretchUpTo))
      longest.push_back(LongestStretchWithoutANewStrongest(run.levels, L::kStretchUpTo));
  goal.measured = !longest.empty();
  if (!goal.measured) {
    goal.figure = NotMeasured(LevelsPlayed(runs), L::kStretchUpTo);
    return goal;
  }
  const Spread s = SpreadOf(longest);
  // A stretch of 9 still passes: the new strongest then comes on the tenth level, which is the 10
  // in the goal text.
  goal.met = s.max <= L::kLongestStretch;
  goal.figure = "longest stretch without a new strongest: " + Worst(s.max, s, Whole, " levels");
  return goal;
}

ProgressionGoal MergesOnOffer(const std::vector<SeedRun>& runs) {
  ProgressionGoal goal{.goal = "a merge possible in at least " + Percent(kMergeShare) +
                               " of the lobbies from level " + std::to_string(L::kFirstLobby) +
                               " to " + std::to_string(L::kLast)};
  std::vector<double> shares;
  for (const SeedRun& run : runs) {
    int lobbies = 0, offering = 0;
    for (const LevelRecord& record : run.levels)
      if (record.level >= L::kFirstLobby && record.level <= L::kLast) {
        ++lobbies;
        offering += record.canMerge ? 1 : 0;
      }
    // Each seed gives one share, however far it got: 8 of 10 lobbies is 0.8 and just passes. A
    // seed with no lobby in range is skipped, which also avoids dividing by zero.
    if (lobbies) shares.push_back(double(offering) / lobbies);
  }
  goal.measured = !shares.empty();
  if (!goal.measured) {
    goal.figure = NotMeasured(LevelsPlayed(runs), L::kFirstLobby);
    return goal;
  }
  const Spread s = SpreadOf(shares);
  goal.met = s.min >= kMergeShare;
  goal.figure = "lobbies offering a merge: " + Worst(s.min, s, Percent);
  return goal;
}

ProgressionGoal RowsInReach(const std::vector<SeedRun>& runs) {
  ProgressionGoal goal{.goal =
                           "a third to nine tenths of the rows broken on every level from "
                           "level " +
                           std::to_string(L::kFirstRows)};
  std::map<int, std::vector<double>> byLevel;
  for (const SeedRun& run : runs)
    for (const LevelRecord& record : run.levels)
      if (record.level >= L::kFirstRows && record.rows > 0)
        byLevel[record.level].push_back(double(record.rowsBroken) / record.rows);
  goal.measured = !byLevel.empty();
  if (!goal.measured) {
    goal.figure = NotMeasured(LevelsPlayed(runs), L::kFirstRows);
    return goal;
  }
  // Each level's median over the seeds; the fewest and the most of those.
  std::pair<int, double> fewest{0, 2.0}, most{0, -1.0};
  // The starting 2.0 and -1.0 lie outside the shares from 0 to 1, so the first level replaces
  // both. On a tie the lowest level is kept, as the map runs upwards and the tests are strict.
  for (const auto& [level, shares] : byLevel) {
    // Shares of 0.2, 0.5 and 0.6 count as 0.5, so here one weak seed does not fail the goal by
    // itself.
    const double median = SpreadOf(shares).median;
    if (median < fewest.second) fewest = {level, median};
    if (median > most.second) most = {level, median};
  }
  goal.met = fewest.second >= kFewestRows && most.second <= kMostRows;
  goal.figure = "per level " + Percent(fewest.second) + " (level " + std::to_string(fewest.first) +
                ") to " + Percent(most.second) + " (level " + std::to_string(most.first) + ")";
  return goal;
}

}  // namespace

int LongestStretchWithoutANewStrongest(const std::vector<LevelRecord>& levels, int upTo) {
  // -1 lies below the 0 of an empty squad, so the first level counts as a new strongest. Strongest
  // levels of 1, 1, 2, 2, 2, 3 give stretches of 1 and 2, so the result is 2.
  int longest = 0, stretch = 0, strongest = -1;
  for (const LevelRecord& record : levels) {
    // Relies on the records being in rising level order.
    if (record.level > upTo) break;
    const int level = StrongestIn(record);
    if (level > strongest) {
      strongest = level;
      stretch = 0;
    } else {
      longest = std::max(longest, ++stretch);
    }
  }
  return longest;
}

std::vector<ProgressionGoal> MeasureProgression(const std::vector<SeedRun>& runs) {
  return {StillRising(runs), NewStrongestOften(runs), MergesOnOffer(runs), RowsInReach(runs)};
}
