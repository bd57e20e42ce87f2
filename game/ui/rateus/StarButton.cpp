#include "game/ui/rateus/StarButton.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/signals/SignalExt.h"

void StarButton::Awake() {
  if (!_button || !_enabledGO || !_disabledGO)
    throw std::logic_error(engine::ComponentName(*this) +
                           "the button or a star look is not set");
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
  if (sendEvent && _onPressed) SignalExt::Fire(*_onPressed, _index);
}
