#pragma once

#include <cstdint>

// The tuning every body of the squad takes, and the HUD's gauge with it. Speeds are factors:
// the body runs 10 × speed units a second. These defaults are the only ones: a body or HUD
// that has not yet heard the squad spawner's tuning holds them too.
struct SquadTuningDef {
  float startSpeed = 1.f;         // a run starts here; a body slowed to it or below falls
  float speedStep = 0.3f;         // one speed gate, one joint hit, the end of a fever
  float maxSpeed = 3.f;           // reaching it starts fever
  float feverModeDuration = 5.f;  // seconds
  std::int32_t maxLevel = 6;      // power gates and merges stop here
};
