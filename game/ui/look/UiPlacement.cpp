/*
 * Creates and places UI pieces in code. CreateRect makes the child object and its rectangle, and
 * AddImage or AddLabel then puts something visible on that object. Each returns the new component,
 * so a caller can go on adjusting it.
 */
#include "game/ui/look/UiPlacement.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace UiBuilder {

engine::UiRect& CreateRect(engine::SceneObject& parent, std::string name,
                           const UiPlacement& placement) {
  engine::SceneObject& object = parent.scene().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<engine::UiRect>();
  Place(rect, placement);
  return rect;
}

// Overwrites all five layout values, so nothing of an earlier placement survives.
void Place(engine::UiRect& rect, const UiPlacement& placement) {
  rect.SetAnchorMin(placement.anchorMin);
  rect.SetAnchorMax(placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetAnchoredPosition(placement.position);
  // The size adds to the anchors' span: Fill(6) gives -12, so a parent 40 units high leaves a
  // piece 28 high.
  rect.SetSizeDelta(placement.size);
}

engine::Image& AddImage(engine::SceneObject& object, engine::ImageShape shape, glm::vec4 color,
                        bool raycastTarget) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetShape(shape);
  image.SetColor(color);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

engine::Label& AddLabel(engine::SceneObject& object, float fontSize, glm::vec4 color,
                        engine::TextAlignment alignment) {
  auto& label = object.AddComponent<engine::Label>();
  label.SetRichTextEnabled(false);
  label.SetFontBold(true);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace UiBuilder
