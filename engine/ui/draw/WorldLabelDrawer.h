#pragma once

struct ImDrawList;

namespace engine {

class Camera;
class UiFonts;

// Draws the render world's text labels (levels over bodies and enemies, gate texts) into an
// ImGui draw list, projected through `camera`: each at its object's world position, its letter
// height turned into pixels at that distance, facing the screen, over the 3D picture, ringed by its
// outline, or the world look's (else a soft shadow). Labels behind the camera, or smaller than a
// pixel, are skipped. Allocates nothing.
class WorldLabelDrawer {
 public:
  static constexpr float kMinPixelSize = 1.f;

  // `screenHeight`: pixels, flips into ImGui's top-left origin.
  static void Draw(ImDrawList& list, const Camera& camera, const UiFonts& fonts,
                   float screenHeight);
};

}  // namespace engine
