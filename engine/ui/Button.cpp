/*
 * Decides when a button reacts and how it is tinted. Click publishes only if IsInteractable holds
 * at that moment, whereas Tint looks at the button's own switch and not at its groups.
 */
#include "engine/ui/Button.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && UiGroup::StateAt(sceneObject()).interactable;
}

glm::vec4 Button::Tint() const {
  if (!_interactable) return _look.tints.disabled;
  return _pressed ? _look.tints.pressed : _look.tints.normal;
}

void Button::SetPressedScale(float scale) {
  // Negating the range test also rejects NaN, which fails both comparisons.
  if (!(scale > 0.f && scale <= 1.f))
    throw std::invalid_argument("Button on '" + sceneObject().Name() +
                                "': the pressed scale must be in (0, 1], got " +
                                std::to_string(scale));
  _look.pressedScale = scale;
}

void Button::SetLook(const Look& look) {
  // Goes first because it may throw: a bad scale then leaves the tints untouched too.
  SetPressedScale(look.pressedScale);
  _look.tints = look.tints;
}

Graphic* Button::TargetGraphic() const { return GetComponent<Graphic>(); }

void Button::Click() {
  if (IsInteractable()) _onClick.OnNext();
}

}  // namespace engine
