#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class DestroyNotifier;
class FloatingJoystick;
class UiRect;
}  // namespace engine

// The joystick's part of the run's screen. It is switched on only from GameStarted until the
// run ends (LevelComplete or LevelFailed), so a drag in the lobby summons no rings; while on,
// it is drawn only in the band of the safe area between the HUD's bars (those in the lower half
// below it, those in the upper half above it), followed each frame as the screen changes. A
// thumb on a bar still steers: only the drawing keeps clear of them.
class JoystickFrame final : public engine::Component, public IUpdatable {
 public:
  struct Wiring {
    engine::FloatingJoystick* joystick = nullptr;
    engine::UiRect* safeArea = nullptr;  // the band's sides
    std::vector<engine::UiRect*> bars;   // what the rings keep clear of
  };

  explicit JoystickFrame(Wiring wiring)
      : _joystick(wiring.joystick), _safeArea(wiring.safeArea), _bars(std::move(wiring.bars)) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Switch(bool on);
  void FollowBars();

  engine::FloatingJoystick* _joystick;
  engine::UiRect* _safeArea;
  std::vector<engine::UiRect*> _bars;
};
