/*
 * Turns typed requests into calls of TweenSystem::Create: a factory passes a property tag, the
 * target's id, an end value and a duration, and wraps what comes back in a Tween or Sequence. The
 * target goes in as an id, not as a reference, and end values travel as a vec3, with unused
 * components set to zero.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

Tween Tweens::ScaleTo(Transform& target, glm::vec3 to, float seconds) {
  // A transform is named by its scene object's id, while the UI tweens below pass the id of the
  // target itself, so property tag and kind of id must stay paired.
  return Tween(TweenSystem::Create(TweenProperty::Scale, target.sceneObject().Id(), to, seconds));
}

Tween Tweens::LocalMoveTo(Transform& target, glm::vec3 to, float seconds) {
  return Tween(
      TweenSystem::Create(TweenProperty::LocalPosition, target.sceneObject().Id(), to, seconds));
}

Tween Tweens::SizeTo(UiRect& target, glm::vec2 to, float seconds) {
  return Tween(TweenSystem::Create(TweenProperty::Size, target.Id(), glm::vec3(to, 0.f), seconds));
}

Tween Tweens::AnchoredPositionTo(UiRect& target, glm::vec2 to, float seconds) {
  return Tween(TweenSystem::Create(TweenProperty::AnchoredPosition, target.Id(), glm::vec3(to, 0.f),
                                   seconds));
}

Tween Tweens::AlphaTo(UiGroup& target, float to, float seconds) {
  // The alpha rides in x: a target of 0.5 goes in as (0.5, 0, 0).
  return Tween(
      TweenSystem::Create(TweenProperty::GroupAlpha, target.Id(), glm::vec3(to, 0, 0), seconds));
}

Tween Tweens::AlphaTo(Graphic& target, float to, float seconds) {
  return Tween(
      TweenSystem::Create(TweenProperty::GraphicAlpha, target.Id(), glm::vec3(to, 0, 0), seconds));
}

Sequence Tweens::NewSequence() {
  // A sequence moves nothing itself, hence the default id, zero value and zero duration.
  return Sequence(TweenSystem::Create(TweenProperty::Sequence, ObjectId{}, glm::vec3(0.f), 0.f));
}

}  // namespace engine
