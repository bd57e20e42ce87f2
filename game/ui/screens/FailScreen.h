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
  struct Wiring {
    engine::SceneObject* root = nullptr;
    engine::Label* levelFailedText = nullptr;
    ABTweener* fadeTweener = nullptr;
    engine::Button* restartBtn = nullptr;
    engine::Button* backToLobbyBtn = nullptr;
  };

  explicit FailScreen(const Wiring& wiring)
      : _root(wiring.root),
        _levelFailedText(wiring.levelFailedText),
        _fadeTweener(wiring.fadeTweener),
        _restartBtn(wiring.restartBtn),
        _backToLobbyBtn(wiring.backToLobbyBtn) {}

  std::string _levelFailedStr = "Level {0} failed!";
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  engine::SceneObject* Root() const { return _root; }
  engine::Label* LevelFailedText() const { return _levelFailedText; }
  engine::Button* RestartBtn() const { return _restartBtn; }
  engine::Button* BackToLobbyBtn() const { return _backToLobbyBtn; }

  void SetupState(const LevelMetaData& data);
  void ReloadLevel();
  void GoToLobby();

  bool IsActive() const { return _isActive; }

 protected:
  void Awake() override;

 private:
  void Hide();

  engine::SceneObject* _root;
  engine::Label* _levelFailedText;
  ABTweener* _fadeTweener;
  engine::Button* _restartBtn;
  engine::Button* _backToLobbyBtn;

  std::string _levelBuffer;
  bool _isActive = false;
};
