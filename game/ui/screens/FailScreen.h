#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/signals/Payloads.h"

namespace engine {
class Button;
class DestroyNotifier;
class Label;
class SceneObject;
}  // namespace engine
class ABTweener;

// The fail screen, shown on LevelFailed: restart publishes LoadLevel; back to the lobby asks
// for the lobby through ShowRateUs, whose handler owes the transition, and then rebuilds the
// same level with LoadLevel, so the lobby is not shown on the stage the failed run left. Each
// showing takes one press of either button.
//
// When created it listens to both buttons and switches its root off.
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class FailScreen : public engine::Component {
 public:
  engine::SceneObject* _root = nullptr;
  engine::Label* _levelFailedText = nullptr;
  std::string _levelFailedStr = "Level {0} failed!";
  ABTweener* _fadeTweener = nullptr;
  engine::Button* _restartBtn = nullptr;
  engine::Button* _backToLobbyBtn = nullptr;
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  void SetupState(const LevelMetaData& data);
  void ReloadLevel();
  void GoToLobby();

  bool IsActive() const { return _isActive; }

 protected:
  void Awake() override;

 private:
  void Hide();

  std::string _levelBuffer;
  bool _isActive = false;
};
