/*
 * Keeps a progress count of its own, zeroed by GenerateLevel and raised by presses, and publishes
 * each new value.
 */
#include "game/debug/IncrementLevelProgressBtn.h"

#include <algorithm>

#include "engine/core/DestroyNotifier.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"

void IncrementLevelProgressBtn::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _btn, "_btn");
  Hub::GenerateLevel.Subscribe([this](LevelData*) { _currentProgress = 0.f; }).AddTo(token);
  _btn->OnClick().Subscribe([this] { IncrementLevelProgress(); }).AddTo(token);
}

void IncrementLevelProgressBtn::IncrementLevelProgress() {
  if (_currentProgress >= 1.f) return;
  // Twenty float steps overshoot 1 by a rounding error; the limit makes the last one exactly 1.
  _currentProgress = std::min(1.f, _currentProgress + kStep);
  // LevelSpawner completes the level only at 1 or more, so the presses before the last one leave
  // it running.
  SignalExt::Fire(Hub::LevelProgressChanged, _currentProgress);
}
