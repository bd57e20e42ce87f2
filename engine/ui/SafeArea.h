#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Keeps the UiRect on its object on the part of the screen not covered by notches and
// rounded corners (Screen::SafeArea): while enabled it stands for that rectangle's anchors,
// with no size delta and no anchored position, read afresh each time the rectangle is
// computed, so a rotated or resized screen needs no call. Place it on a child of a canvas;
// screens then lay out their corners and edges inside it.
class SafeArea final : public Component {
 public:
  // The safe area as fractions of the screen: lower-left and upper-right anchors.
  static glm::vec2 AnchorMin();
  static glm::vec2 AnchorMax();
};

}  // namespace engine
