#pragma once

#include <cstdint>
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
class FlightCoinFX;
class SoftCurrencyPanel;

// The win screen. On LevelComplete it pays the level's reward into the profile at once and
// shows itself delayBeforeTurningOn seconds later, its wallet still at the balance before the
// reward; continue sends the coins flying and counts the wallet up, and the count-up's end
// leads, _delayAfterFlightCompletion seconds later, to LoadLevel. Each showing takes one
// press of continue.
//
// When created it listens to its wallet and continue and switches its root off.
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class WinScreen : public engine::Component {
 public:
  struct Wiring {
    engine::SceneObject* root = nullptr;
    ABTweener* fadeTweener = nullptr;
    SoftCurrencyPanel* softCurrencyPanel = nullptr;  // the screen's own, not following the profile
    FlightCoinFX* coinFX = nullptr;
    engine::Label* levelCompleteText = nullptr;
    engine::Label* rewardValueText = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::Button* backToLobbyBtn = nullptr;  // optional: the screen works without it
  };

  explicit WinScreen(const Wiring& wiring)
      : _root(wiring.root),
        _fadeTweener(wiring.fadeTweener),
        _softCurrencyPanel(wiring.softCurrencyPanel),
        _coinFX(wiring.coinFX),
        _levelCompleteText(wiring.levelCompleteText),
        _rewardValueText(wiring.rewardValueText),
        _continueBtn(wiring.continueBtn),
        _backToLobbyBtn(wiring.backToLobbyBtn) {}

  float _delayAfterFlightCompletion = 0.5f;  // seconds
  float delayBeforeTurningOn = 0.75f;        // seconds
  std::string _levelCompleteStr = "Level {0} completed!";
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  engine::SceneObject* Root() const { return _root; }
  ::SoftCurrencyPanel* SoftCurrencyPanel() const { return _softCurrencyPanel; }
  FlightCoinFX* CoinFX() const { return _coinFX; }
  engine::Label* LevelCompleteText() const { return _levelCompleteText; }
  engine::Label* RewardValueText() const { return _rewardValueText; }
  engine::Button* ContinueBtn() const { return _continueBtn; }

  void ShowAllocateRewards();  // pays the reward, then schedules TurnOnScreen
  void TurnOnScreen() { Toggle(true); }
  void Toggle(bool state);
  void SetupInitialState();
  void OnContinueClick();
  void BackToLobbyBtn();  // leaves for the lobby through ShowRateUs, once per showing

  bool IsActive() const { return _isActive; }
  std::int32_t CompletionReward() const { return _completionReward; }

 protected:
  void Awake() override;

 private:
  engine::SceneObject* _root;
  ABTweener* _fadeTweener;
  ::SoftCurrencyPanel* _softCurrencyPanel;
  FlightCoinFX* _coinFX;
  engine::Label* _levelCompleteText;
  engine::Label* _rewardValueText;
  engine::Button* _continueBtn;
  engine::Button* _backToLobbyBtn;
  std::string _levelBuffer;
  std::string _rewardBuffer;
  std::int32_t _completionReward = 0;
  bool _isActive = false;
  LevelMetaData _metaData;
};
