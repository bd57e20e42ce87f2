/*
 * Turns a press into LevelFailed, with both subscriptions tied to the lifetime token.
 */
#include "game/debug/ForceFailLevelBtn.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"

void ForceFailLevelBtn::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _button, "_button");
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData&) { _button->SetInteractable(true); })
      .AddTo(token);
  _button->OnClick().Subscribe([this] { OnFailLevelClick(); }).AddTo(token);
}

void ForceFailLevelBtn::OnFailLevelClick() {
  // Disabled before the signal: if a LevelFailed handler announces a new level at once, its
  // re-enabling is not undone here.
  _button->SetInteractable(false);
  SignalExt::Fire(Hub::LevelFailed);
}
