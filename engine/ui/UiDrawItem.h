#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;
class Label;

// One resolved UI element of a walk (UiWalk): where and how it shows this frame. Transient: the
// pointers are valid until the scene changes; build a new walk instead of keeping items.
struct UiDrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  // set for images
  const Label* label = nullptr;  // set for labels
  UiRect::Rect screenRect;       // where it is drawn: pixels, origin bottom-left
  UiRect::Rect hitRect;          // where it is hit: the same, but for a pressed button's squeeze
  glm::vec2 scale{1.f};          // screen pixels per canvas unit of the element as drawn
  glm::vec4 color{1.f};          // colour x button tint, alpha x the groups' alpha
  ImageShape shape = ImageShape::Solid;
  float cornerRadius = 0.f;  // pixels, rounded rectangles
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.f;
  int canvasOrder = 0;     // sort order of the canvas it belongs to
  bool hitTarget = false;  // raycast target under groups that all block raycasts
  bool visible = false;    // worth drawing: some alpha, some area, on screen, text if a label
};

}  // namespace engine
