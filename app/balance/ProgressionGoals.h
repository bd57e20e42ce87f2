#pragma once

#include <string>
#include <vector>

#include "app/balance/SeedRuns.h"

// What a long report says about the squad's growth, each figure held to the goal the content
// is tuned for. The worst seed decides: a goal is met when every seed that played far enough
// meets it, so the figures give that seed's value, then the spread over the seeds.
struct ProgressionGoal {
  std::string goal;       // what the content should do
  std::string figure;     // what the seeds did
  bool measured = false;  // false: the seeds did not play far enough to say
  bool met = false;

  const char* State() const { return !measured ? "not measured" : met ? "met" : "not met"; }
};

// The levels the goals look at, as the screens number them.
struct ProgressionLevels {
  static constexpr int kLast = 50;           // the strongest still rises going into it
  static constexpr int kStretchUpTo = 40;    // new strongest levels are counted up to it
  static constexpr int kLongestStretch = 9;  // levels in a row without a new strongest
  static constexpr int kFirstLobby = 2;      // the first lobby that can hold recruits
  static constexpr int kFirstRows = 5;       // rows are weighed from here, past the first steps
};

// Four goals, in this order: the strongest body still rising going into the last level; a new
// strongest level at least every ten levels up to level 40; a merge on offer in at least four
// lobbies out of five; a third to nine tenths of each level's rows broken (the median over
// the seeds, level by level).
std::vector<ProgressionGoal> MeasureProgression(const std::vector<SeedRun>& runs);

// The most levels in a row, of one seed's levels up to `upTo`, that each began with no body
// stronger than every earlier level's strongest (0 when every level brought a new one).
int LongestStretchWithoutANewStrongest(const std::vector<LevelRecord>& levels, int upTo);
