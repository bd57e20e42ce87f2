/*
 * Resolves a UI rectangle into a local rectangle around its pivot and a mapping to screen pixels.
 * ComputeFrame climbs through FrameOf to the nearest canvas or rectangle above, then
 * ComputeFrameIn places this one inside that frame. Nothing is cached, so each query reflects the
 * current anchors, transforms and parents.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"

namespace engine {

void UiRect::SetOffsetMin(glm::vec2 offset) {
  // Read before _sizeDelta changes, because OffsetMax is derived from it. With pivot 0.5, position
  // 0 and size delta 100, the offsets are -50 and 50; setting the minimum to -30 gives size delta
  // 80 and position 10, so the maximum stays 50.
  const glm::vec2 max = OffsetMax();
  _sizeDelta = max - offset;
  _anchoredPosition = offset + _sizeDelta * _pivot;
}

void UiRect::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 min = OffsetMin();
  _sizeDelta = offset - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
}

void UiRect::SetSize(glm::vec2 size) {
  const Rect parent = FrameOf(sceneObject().Parent()).rect;
  // With anchors 0 and 1 in a parent 200 wide, a size of 150 stores a delta of -50.
  _sizeDelta = size - (_anchorMax - _anchorMin) * parent.Size();
}

UiRect::Rect UiRect::ScreenRect() const {
  const Frame frame = ComputeFrame();
  const glm::vec2 a = frame.toScreen.Apply(frame.rect.min);
  const glm::vec2 b = frame.toScreen.Apply(frame.rect.max);
  // A negative scale swaps the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

UiRect::Frame UiRect::ComputeFrame() const {
  const SceneObject& self = sceneObject();
  if (const Canvas* canvas = self.GetComponent<Canvas>()) return canvas->ComputeFrame();
  return ComputeFrameIn(FrameOf(self.Parent()));
}

UiRect::Frame UiRect::ComputeFrameIn(const Frame& parent) const {
  const SceneObject& self = sceneObject();
  if (const Canvas* canvas = self.GetComponent<Canvas>()) return canvas->ComputeFrame();

  const SceneObject* parentObject = self.Parent();
  glm::vec2 size;
  glm::vec2 pivotPosition;
  const HorizontalLayout* layout =
      parentObject ? parentObject->GetComponent<HorizontalLayout>() : nullptr;
  // An inactive child takes no layout slot and falls through to the other placements.
  if (layout && layout->Enabled() && self.ActiveSelf()) {
    const Rect slot = layout->SlotOf(*this, parent.rect);
    size = slot.Size();
    pivotPosition = slot.min + size * _pivot;
  } else if (const SafeArea* safe = self.GetComponent<SafeArea>(); safe && safe->Enabled()) {
    const glm::vec2 anchorLow = parent.rect.min + SafeArea::AnchorMin() * parent.rect.Size();
    const glm::vec2 anchorHigh = parent.rect.min + SafeArea::AnchorMax() * parent.rect.Size();
    size = anchorHigh - anchorLow;
    pivotPosition = anchorLow + size * _pivot;
  } else {
    const glm::vec2 anchorLow = parent.rect.min + _anchorMin * parent.rect.Size();
    const glm::vec2 anchorHigh = parent.rect.min + _anchorMax * parent.rect.Size();
    size = (anchorHigh - anchorLow) + _sizeDelta;
    // In a parent spanning 0 to 200, anchors 0.25 and 0.75 span 50 to 150; a size delta of -20
    // gives size 80, and pivot 0.5 puts the pivot at 100 plus the anchored position.
    pivotPosition = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
  }

  const Transform& t = self.transform();
  const glm::vec2 moved = pivotPosition + glm::vec2(t.LocalPosition());
  Frame frame;
  // The pivot is the local origin, which is why scaling leaves it in place: size 100 with pivot
  // 0.25 runs from -25 to 75.
  frame.rect = {-size * _pivot, size * (1.f - _pivot)};
  frame.toScreen.scale = parent.toScreen.scale * glm::vec2(t.LocalScale());
  frame.toScreen.offset = parent.toScreen.Apply(moved);
  return frame;
}

UiRect::Frame UiRect::FrameOf(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (const Canvas* canvas = object->GetComponent<Canvas>()) return canvas->ComputeFrame();
    if (const UiRect* rect = object->GetComponent<UiRect>()) return rect->ComputeFrame();
  }
  // Without a canvas or rectangle above, the frame is an empty rectangle with an identity mapping.
  return {};
}

}  // namespace engine
