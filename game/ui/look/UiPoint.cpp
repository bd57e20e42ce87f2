#include "game/ui/look/UiPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace UiPoint {

glm::vec2 PivotOnScreen(const engine::UiRect& rect) {
  // The frame's rectangle is relative to the pivot, so its origin maps to the pivot.
  return rect.ComputeFrame().toScreen.offset;
}

void MovePivotTo(engine::UiRect& rect, glm::vec2 screenPoint) {
  // One walk up the parents serves both the scale and the pivot's present place.
  const engine::UiRect::Frame parent = engine::UiRect::FrameOf(rect.sceneObject().Parent());
  const glm::vec2 parentScale = parent.toScreen.scale;
  if (parentScale.x == 0.f || parentScale.y == 0.f) return;
  // The local offset moves the pivot by parentScale pixels per unit.
  engine::Transform& t = rect.transform();
  const glm::vec2 shift = (screenPoint - rect.ComputeFrameIn(parent).toScreen.offset) / parentScale;
  const glm::vec3 local = t.LocalPosition();
  t.SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
}

}  // namespace UiPoint
