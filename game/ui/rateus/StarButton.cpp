/*
 * Flips one star between its lit and unlit objects on a click and reports its index through the
 * signal given to Init.
 */
#include "game/ui/rateus/StarButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"

void StarButton::Awake() {
  RequireField(*this, _button, "_button");
  RequireField(*this, _enabledGO, "_enabledGO");
  RequireField(*this, _disabledGO, "_disabledGO");
  _click = _button->OnClick().Subscribe([this] { ToggleState(!_state, true); });
}

void StarButton::Init(int index, Signal<int>* onPressed) {
  _index = index;
  _onPressed = onPressed;
}

void StarButton::ToggleState(bool state, bool sendEvent) {
  _state = state;
  _enabledGO->SetActive(state);
  _disabledGO->SetActive(!state);
  // Sent last, so a listener that sets the whole row has the final word over this star's own flip.
  if (sendEvent && _onPressed) SignalExt::Fire(*_onPressed, _index);
}
