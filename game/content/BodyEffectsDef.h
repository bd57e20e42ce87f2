#pragma once

#include "game/content/EffectLookDef.h"
#include "game/content/TrailLookDef.h"

// The effects every body carries: a flash on each level-up, a burst when fever begins, sparks
// streaming while it lasts, and a trail behind the body meanwhile.
struct BodyEffectsDef {
  EffectLookDef levelUp;
  EffectLookDef feverBurst;
  EffectLookDef feverStream;  // count: particles per second
  TrailLookDef feverTrail;
};
