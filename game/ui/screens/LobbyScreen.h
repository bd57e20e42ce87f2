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
class SoftCurrencyPanel;

// The lobby: level number, wallet and the play button. The game opens on it; the play button
// starts the run once per showing, and a started run keeps a full-screen touch blocker on
// until the next RequestLobbyTransition brings the lobby back. Its root is switched on and
// off directly.
//
// When created it listens to its play button, then shows itself.
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class LobbyScreen : public engine::Component {
 public:
  struct Wiring {
    engine::SceneObject* root = nullptr;
    engine::Button* playBtn = nullptr;
    engine::Label* levelText = nullptr;
    SoftCurrencyPanel* softCurrencyPanel = nullptr;
    engine::SceneObject* overlayClickBlocker = nullptr;  // on from a start to the next lobby
  };

  explicit LobbyScreen(const Wiring& wiring)
      : _root(wiring.root),
        _playBtn(wiring.playBtn),
        _levelText(wiring.levelText),
        _softCurrencyPanel(wiring.softCurrencyPanel),
        _overlayClickBlocker(wiring.overlayClickBlocker) {}

  std::string _levelStr = "Level {0}";
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  engine::SceneObject* Root() const { return _root; }
  engine::Button* PlayBtn() const { return _playBtn; }
  engine::Label* LevelText() const { return _levelText; }
  ::SoftCurrencyPanel* SoftCurrencyPanel() const { return _softCurrencyPanel; }
  engine::SceneObject* OverlayClickBlocker() const { return _overlayClickBlocker; }

  // Shows or hides the root; showing sets the wallet to the profile balance. Nothing happens
  // when the lobby is already in that state.
  void Toggle(bool state);
  void ResetToInitialState();  // no start requested, the touch blocker off
  void SetupState(const LevelMetaData& data);
  void OnPlayBtnClicked();  // publishes GameStarted unless a start is pending or it is hidden

  bool IsActive() const { return _isActive; }
  bool StartGameRequested() const { return _startGameRequested; }

 protected:
  void Awake() override;

 private:
  engine::SceneObject* _root;
  engine::Button* _playBtn;
  engine::Label* _levelText;
  ::SoftCurrencyPanel* _softCurrencyPanel;
  engine::SceneObject* _overlayClickBlocker;
  std::string _levelBuffer;
  bool _startGameRequested = false;
  bool _isActive = false;
};
