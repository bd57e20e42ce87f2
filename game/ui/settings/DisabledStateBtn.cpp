/*
 * Switches an on look and an off look as a pair, and hands out the inner button's click signal,
 * leaving the flip itself to whoever subscribes.
 */
#include "game/ui/settings/DisabledStateBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utility/extensions/RequireField.h"

void DisabledStateBtn::Awake() {
  RequireField(*this, _offState, "_offState");
  RequireField(*this, _onState, "_onState");
  RequireField(*this, _button, "_button");
}

void DisabledStateBtn::SetState(bool state) {
  _state = state;
  _offState->SetActive(!state);
  _onState->SetEnabled(state);
}

engine::Subject<>& DisabledStateBtn::OnClick() { return _button->OnClick(); }
