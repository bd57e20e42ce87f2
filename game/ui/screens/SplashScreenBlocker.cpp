/*
 * Discards input on every update while enabled, first waiting for the splash to end, then counting
 * down before deactivating its object.
 */
#include "game/ui/screens/SplashScreenBlocker.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/update/UpdateSystemExt.h"

void SplashScreenBlocker::OnEnable() { UpdateSystemExt::StartUpdate(*this); }
void SplashScreenBlocker::OnDisable() { UpdateSystemExt::StopUpdate(*this); }

void SplashScreenBlocker::OnSystemUpdate(float deltaTime) {
  engine::Input::ResetInputAxes();
  if (!_delayBeforeHiding) {
    if (engine::Application::IsSplashShowing()) return;
    _delayBeforeHiding = true;
    _delayTimer = _delayBeforeDisable;
    // The countdown begins with the next update, so this one takes nothing off the delay.
    return;
  }
  _delayTimer -= deltaTime;
  if (_delayTimer <= 0.f) sceneObject().SetActive(false);
}
