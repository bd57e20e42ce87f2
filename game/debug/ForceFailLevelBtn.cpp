#include "game/debug/ForceFailLevelBtn.h"

#include <stdexcept>

#include "engine/core/DestroyNotifier.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/EngineExt.h"

void ForceFailLevelBtn::Awake() {
  if (!_ltt) _ltt = GetComponent<engine::DestroyNotifier>();
  engine::DestroyNotifier& token = RequireToken(_ltt);
  if (!_button)
    throw std::logic_error(Utility::EngineExt::ComponentName(*this) + "_button is not set");
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData&) { _button->SetInteractable(true); })
      .AddTo(token);
  _button->OnClick().Subscribe([this] { OnFailLevelClick(); }).AddTo(token);
}

void ForceFailLevelBtn::OnFailLevelClick() {
  _button->SetInteractable(false);
  SignalExt::Fire(Hub::LevelFailed);
}
