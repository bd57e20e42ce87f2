#pragma once

#include "engine/core/Component.h"
#include "framework/update/IUpdatable.h"

// Swallows input until the engine's start-up splash has finished and _delayBeforeDisable
// seconds more have passed, then switches its own object off. While enabled it is registered
// for frame updates and resets the engine's input state each frame, so nothing read from the
// update systems sees a touch; a full-screen ray target on its object keeps the UI's buttons
// from being pressed meanwhile.
class SplashScreenBlocker : public engine::Component, public IUpdatable {
 public:
  float _delayBeforeDisable = 0.1f;  // seconds

  bool CountdownRunning() const { return _delayBeforeHiding; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _delayTimer = 0.f;
  bool _delayBeforeHiding = false;
};
