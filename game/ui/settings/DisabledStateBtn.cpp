/*
 * Switches between two looks, one a whole object and the other a single image, and passes on the
 * button's clicks.
 */
#include "game/ui/settings/DisabledStateBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void DisabledStateBtn::SetState(bool state) {
  _state = state;
  _offState->SetActive(!state);
  _onState->SetEnabled(state);
}

engine::Subject<>& DisabledStateBtn::OnClick() { return _button->OnClick(); }
