#pragma once

#include <algorithm>
#include <cstddef>

#include "game/content/StageDef.h"

// How the scenario tests and the benchmarks drive a run as a player would.

// The joystick's deflection (-1 full left to 1 full right) that takes a body at `x` towards
// the lane `lane`: full half a unit off it, quick yet settling without swinging.
inline float PushTowards(float lane, float x) { return std::clamp((lane - x) * 2.f, -1.f, 1.f); }

// Where a body runs to meet a row's weakest joint (the least sum of levels, the first of
// equals): across the track, midway between the joint's two enemies.
inline float WeakestJointLane(const RowDef& row) {
  const auto sum = [&](const JointPair& j) {
    return row.enemies[std::size_t(j[0])].level + row.enemies[std::size_t(j[1])].level;
  };
  const JointPair& weakest =
      *std::min_element(row.joints.begin(), row.joints.end(),
                        [&](const JointPair& a, const JointPair& b) { return sum(a) < sum(b); });
  return (row.enemies[std::size_t(weakest[0])].x + row.enemies[std::size_t(weakest[1])].x) * 0.5f;
}
