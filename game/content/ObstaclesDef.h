#pragma once

#include <glm/glm.hpp>
#include <string>

#include "game/content/EffectLookDef.h"

// How one kind of gate shows what it gives: the colour of its frame and panel, and a word
// written above it, facing the running body.
struct GateLookDef {
  glm::vec4 color{1.f};
  glm::vec4 labelColor{1.f};
  std::string label;
  float labelSize = 0.6f;  // letter height, world units
};

// The joints between hand-holding enemies: the trigger volume that spans the gap between two
// enemies (its width comes from where they stand) and the burst shown when one breaks.
struct JointLookDef {
  float height = 1.2f;  // world units, from the ground up
  float depth = 0.6f;   // along the track
  EffectLookDef breakEffect;
  // A flash where the link was, with the burst: a few large, short-lived, still particles.
  EffectLookDef breakFlash{
      .colors = {glm::vec4(1.f)}, .count = 1, .size = 1.4f, .speed = 0.f, .lifetime = 0.14f};
};

// The track's obstacles as they look and meet the body, shared by every stage
// (content/obstacles.json).
struct ObstaclesDef {
  GateLookDef powerGate;
  GateLookDef speedGate;
  JointLookDef joints;
};
