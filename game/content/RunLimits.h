#pragma once

#include <cstddef>
#include <vector>

#include "game/content/SquadDef.h"
#include "game/content/StageDef.h"

// The most any run of a stage can do, for the checks that must hold for every run. The
// quickest run starts from the front place and takes every speed gate (and loses no speed to
// rows): no body is anywhere sooner. Fever can start at a speed gate only once enough speed
// gates lie behind it to reach the top speed, and then it carries the body at most the
// reach below: its duration (with a margin for the frame that ends it and the objects'
// depth) at the highest speed a gate can give.
class RunLimits {
 public:
  static constexpr float kFeverMargin = 0.5f;  // seconds

  RunLimits(const StageDef& stage, const SquadDef& squad);

  float EarliestTimeAt(float z) const;    // seconds after the start
  float FarthestAt(float seconds) const;  // z
  // Indices into the stage's gates of the speed gates that can start fever.
  const std::vector<std::size_t>& FeverGates() const { return _feverGates; }
  float FeverReach() const { return _feverReach; }  // world units

 private:
  struct Leg {
    float z;
    double seconds;  // when the quickest run is at z
    float speed;     // from here to the next leg
  };
  std::vector<Leg> _legs;
  std::vector<std::size_t> _feverGates;
  float _feverReach = 0.f;
};
