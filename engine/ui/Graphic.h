#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiRect;

// Base of the visible UI elements (labels, images): a colour (RGBA, 0 to 1) and whether the
// pointer can hit it. It covers the UiRect on its object; without one it is never hit.
class Graphic : public Component {
 public:
  glm::vec4 Color() const { return _color; }
  void SetColor(glm::vec4 color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  UiRect* Rect() const;
  // Colour alpha times the alpha of the groups above: what drawing uses.
  float EffectiveAlpha() const;

 private:
  glm::vec4 _color{1.f};
  bool _raycastTarget = true;
};

}  // namespace engine
