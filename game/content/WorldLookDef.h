#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderLook.h"
#include "engine/ui/Button.h"

// How the world is lit and what lies behind it (content/look.json): the sun, the ambient
// light from sky and ground, the sky's colours, fog, the ground, shadows and the labels' ring;
// and how the screens' buttons answer a press. Colours linear RGBA as read; the renderer takes
// their RGB.

struct LightDef {
  glm::vec3 direction{-0.35f, -1.f, 0.45f};  // the way the light travels; not zero
  glm::vec4 color{1.f, 0.96f, 0.9f, 1.f};
  float intensity = 1.f;
};

struct AmbientDef {
  glm::vec4 sky{0.42f, 0.46f, 0.56f, 1.f};
  glm::vec4 ground{0.25f, 0.22f, 0.2f, 1.f};
};

struct SkyDef {
  glm::vec4 top{0.25f, 0.55f, 0.9f, 1.f};
  glm::vec4 horizon{0.7f, 0.85f, 0.97f, 1.f};
};

struct FogDef {
  glm::vec4 color{0.7f, 0.85f, 0.97f, 1.f};
  float start = 40.f;  // world units from the camera
  float end = 160.f;   // beyond start
};

struct GroundDef {
  bool visible = true;  // an endless ground under the world
  glm::vec4 color{0.42f, 0.62f, 0.36f, 1.f};
  float height = -4.f;  // world units
};

struct ShadowsDef {
  float strength = 0.55f;  // 0 none, 1 black
  float distance = 45.f;   // world units from the camera
  float softness = 1.5f;   // blur radius, shadow-map texels
  int mapSize = 1024;      // texels a side, a power of two
};

struct RenderDef {
  float scale = 1.f;  // the world's resolution against the window's; the UI stays sharp
};

// How every label over the world reads (level numbers, gate words, popups): a dark ring round
// light letters, so they stand on the near-white track and the dark shade alike, and the
// least share of the screen's height a far one is drawn at.
struct LabelsDef {
  glm::vec4 outline{0.f};       // alpha 0: a soft shadow instead of a ring
  float outlineWidth = 0.08f;   // share of the letter height
  float minScreenHeight = 0.f;  // share of the screen's height
};

struct WorldLookDef {
  LightDef light;
  AmbientDef ambient;
  SkyDef sky;
  FogDef fog;
  GroundDef ground;
  ShadowsDef shadows;
  engine::Button::Look buttons;  // every button on the screens
  LabelsDef labels;
  RenderDef render;
};

inline engine::RenderLookSettings ToRenderLook(const WorldLookDef& d) {
  engine::RenderLookSettings look;
  look.lightDirection = d.light.direction;
  look.lightColor = glm::vec3(d.light.color);
  look.lightIntensity = d.light.intensity;
  look.skyAmbient = glm::vec3(d.ambient.sky);
  look.groundAmbient = glm::vec3(d.ambient.ground);
  look.skyTopColor = glm::vec3(d.sky.top);
  look.skyHorizonColor = glm::vec3(d.sky.horizon);
  look.fogColor = glm::vec3(d.fog.color);
  look.fogStart = d.fog.start;
  look.fogEnd = d.fog.end;
  look.groundVisible = d.ground.visible;
  look.groundColor = glm::vec3(d.ground.color);
  look.groundHeight = d.ground.height;
  look.shadowStrength = d.shadows.strength;
  look.shadowDistance = d.shadows.distance;
  look.shadowSoftness = d.shadows.softness;
  look.labelOutlineColor = d.labels.outline;
  look.labelOutlineWidth = d.labels.outlineWidth;
  look.labelMinScreenHeight = d.labels.minScreenHeight;
  look.shadowMapSize = d.shadows.mapSize;
  look.renderScale = d.render.scale;
  return look;
}
