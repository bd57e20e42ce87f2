#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Transform;
class UiGroup;
class UiRect;

// Makes tweens. Each moves one property from the value it has when the tween starts moving
// (after its delay) to `to` over `seconds`, and starts playing at once.
class Tweens {
 public:
  static Tween ScaleTo(Transform& target, glm::vec3 to, float seconds);
  static Tween LocalMoveTo(Transform& target, glm::vec3 to, float seconds);  // in its parent
  static Tween SizeTo(UiRect& target, glm::vec2 to, float seconds);          // the size delta
  static Tween AnchoredPositionTo(UiRect& target, glm::vec2 to, float seconds);
  static Tween AlphaTo(UiGroup& target, float to, float seconds);
  static Tween AlphaTo(Graphic& target, float to, float seconds);
  static Sequence NewSequence();
};

}  // namespace engine
