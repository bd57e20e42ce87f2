#pragma once

#include <glm/glm.hpp>

#include "game/content/EffectLookDef.h"
#include "game/content/FeedbackLookDef.h"
#include "game/content/TrailLookDef.h"

// The effects every body carries: a flash on each level-up, a burst when fever begins, sparks
// streaming while it lasts, a trail behind the body and a glow on it meanwhile; a pop, a
// burst in the body's colours and a "+1" when a merge raises it, a shake when a merge is
// refused, "MAX" over it at the top level; at the runner, popups of what gates and knocks
// gave, a banner when fever begins, and the camera's jolt at each row it hits.
struct BodyEffectsDef {
  EffectLookDef levelUp;
  EffectLookDef feverBurst;
  EffectLookDef feverStream;  // count: particles per second
  TrailLookDef feverTrail;
  glm::vec4 feverGlow{0.f};                // light the body gives off in fever; RGB, alpha unused
  EffectLookDef mergeBurst{.colors = {}};  // colours besides the body's own two
  PunchLookDef mergePop;
  ShakeLookDef refusedShake;
  PopupLookDef popup;
  PopupLookDef feverBanner{
      .color = {1.f, 0.82f, 0.3f, 1.f}, .size = 0.9f, .rise = 0.6f, .time = 1.4f};
  TagLookDef maxTag;
  CameraJoltDef rowHit;
  BodyTextsDef texts;
};
