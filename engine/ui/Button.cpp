/*
 * Works out interactability and tint afresh on each call from the button's own switch, its active
 * state and its groups, so nothing here needs refreshing.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && UiGroup::StateAt(sceneObject()).interactable;
}

glm::vec4 Button::Tint() const {
  if (!IsInteractable()) return _tints.disabled;
  return _pressed ? _tints.pressed : _tints.normal;
}

Graphic* Button::TargetGraphic() const { return GetComponent<Graphic>(); }

void Button::Click() {
  if (IsInteractable()) _onClick.OnNext();
}

}  // namespace engine
