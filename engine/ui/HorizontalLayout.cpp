/*
 * Finds one child's slot by measuring the active children, then walking them again in the same
 * order up to the one asked for; nothing is kept between calls.
 */
#include "engine/ui/HorizontalLayout.h"

namespace engine {

UiRect::Rect HorizontalLayout::SlotOf(const UiRect& child, const UiRect::Rect& parentRect) const {
  const SceneObject& self = sceneObject();
  const glm::vec2 innerMin = parentRect.min + glm::vec2(_padding.left, _padding.bottom);
  const glm::vec2 innerMax = parentRect.max - glm::vec2(_padding.right, _padding.top);
  const glm::vec2 inner = innerMax - innerMin;

  int count = 0;
  float preferredWidth = 0.f;
  for (int i = 0; i < self.ChildCount(); ++i) {
    const SceneObject& c = self.Child(i);
    // Both loops must skip the same children, or the slots would drift from the measured total.
    if (!c.ActiveSelf()) continue;
    if (const UiRect* rect = c.GetComponent<UiRect>()) {
      ++count;
      preferredWidth += rect->SizeDelta().x;
    }
  }
  const float gaps = _spacing * static_cast<float>(count > 0 ? count - 1 : 0);
  // With inner width 320, spacing 10 and three children, the two gaps take 20 and each child gets
  // 100.
  const float sharedWidth = count > 0 ? (inner.x - gaps) / static_cast<float>(count) : 0.f;
  const float total = _expandWidth ? inner.x : preferredWidth + gaps;

  float x = innerMin.x;
  // Goes negative when the row is wider than the inner area, so it overflows both sides equally.
  if (_row == RowAlignment::Center) x += (inner.x - total) * 0.5f;
  if (_row == RowAlignment::Right) x = innerMax.x - total;

  for (int i = 0; i < self.ChildCount(); ++i) {
    const SceneObject& c = self.Child(i);
    if (!c.ActiveSelf()) continue;
    const UiRect* rect = c.GetComponent<UiRect>();
    if (!rect) continue;
    const float width = _expandWidth ? sharedWidth : rect->SizeDelta().x;
    if (rect == &child) {
      const float height = _controlHeight ? inner.y : rect->SizeDelta().y;
      float y = innerMin.y + (inner.y - height) * 0.5f;
      if (_column == ColumnAlignment::Top) y = innerMax.y - height;
      if (_column == ColumnAlignment::Bottom) y = innerMin.y;
      return {{x, y}, {x + width, y + height}};
    }
    x += width + _spacing;
  }
  // Reached when the child is inactive or not under this object.
  return {};
}

}  // namespace engine
