#pragma once

#include <glm/glm.hpp>

namespace engine {

// How the world is lit and what lies behind it: one directional light with a sky-and-ground
// ambient, the sky's gradient (the clear colour), distance fog and shadows; and how its labels
// read. Colours are linear
// RGB; distances world units. The game sets it from its content; the defaults are a soft
// daylight, so a bare scene still reads well.
struct RenderLookSettings {
  glm::vec3 lightDirection{-0.35f, -1.f, 0.45f};  // the way the light travels; any length > 0
  glm::vec3 lightColor{1.f, 0.96f, 0.9f};
  float lightIntensity = 1.f;
  glm::vec3 skyAmbient{0.42f, 0.46f, 0.56f};      // light from above
  glm::vec3 groundAmbient{0.25f, 0.22f, 0.2f};    // bounced light from below
  glm::vec3 skyTopColor{0.25f, 0.55f, 0.9f};      // clear colour at the top of the picture
  glm::vec3 skyHorizonColor{0.7f, 0.85f, 0.97f};  // and at its bottom
  glm::vec3 fogColor{0.7f, 0.85f, 0.97f};
  float fogStart = 40.f;      // from the camera; no fog nearer
  float fogEnd = 160.f;       // full fog from here; > fogStart
  bool groundVisible = true;  // an endless ground under the world
  glm::vec3 groundColor{0.42f, 0.62f, 0.36f};
  float groundHeight = -4.f;     // its height, world units
  float shadowStrength = 0.55f;  // 0 no shadows, 1 black
  float shadowDistance = 45.f;   // shadows are cast this far from the camera
  float shadowSoftness = 1.5f;   // blur radius, in shadow-map texels
  // How the world's text labels read where a label names no outline of its own: a ring of
  // this colour round the letters (alpha 0: a soft shadow), its thickness as a share of the
  // letter height, and the least share of the screen's height a far label is drawn at.
  glm::vec4 labelOutlineColor{0.f};
  float labelOutlineWidth = 0.08f;
  float labelMinScreenHeight = 0.f;
  int shadowMapSize = 1024;      // texels a side: a power of two from 256 to 4096
  // The world's resolution against the picture's, from 0.5 to 1: below 1 the world is drawn
  // smaller and scaled up (the UI drawn after it stays sharp), for renderers short of pixels.
  float renderScale = 1.f;
};

// The look in force. Set replaces it whole; a test reset brings the defaults back.
class RenderLook {
 public:
  static const RenderLookSettings& Get();
  static void Set(const RenderLookSettings& settings);
};

}  // namespace engine
