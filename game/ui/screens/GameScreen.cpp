/*
 * Drives the in-run HUD from hub signals: level signals show, hide and label it, and tuning
 * signals store the numbers behind the gauge. A body announced by UpdateStrongest gets handlers
 * that change a speed count, from which a target fill is derived. A speed change sets only the
 * target and a flag; OnSystemUpdate moves the fill and deregisters once no flag is left. Awake
 * must come first, because it makes the subscriptions and resolves the token that Follow uses.
 */
#include "game/ui/screens/GameScreen.h"

#include <algorithm>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/signals/Hub.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/ScreenText.h"
#include "game/ui/tweeners/ABTweener.h"

void GameScreen::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _levelText, "_levelText");
  RequireField(*this, _fadeTweener, "_fadeTweener");
  RequireField(*this, _softCurrencyPanel, "_softCurrencyPanel");
  RequireField(*this, _feverScale, "_feverScale");

  // Everything under the root runs its creation step now, while the HUD is still hidden.
  if (!_root->ActiveSelf()) {
    _root->SetActive(true);
    _root->SetActive(false);
  }

  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData&) {
        ResetToInitialState();
        Toggle(true);
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& data) { SetupState(data); })
      .AddTo(token);
  // The guard spares a second fade to hidden when LevelComplete or LevelFailed has already put the
  // HUD away before the lobby is requested.
  const auto hideIfActive = [this] {
    if (_isActive) Toggle(false);
  };
  Hub::RequestLobbyTransition.Subscribe(hideIfActive).AddTo(token);
  Hub::GameStarted.Subscribe([this] { Toggle(true); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { Toggle(false); }).AddTo(token);
  Hub::LevelFailed.Subscribe([this] { Toggle(false); }).AddTo(token);
  Hub::UpdateStrongest.Subscribe([this](PlayerBody* body) { Follow(body); }).AddTo(token);
  Hub::UpdateFeverDuration.Subscribe([this](float value) { _feverDuration = value; }).AddTo(token);
  Hub::UpdateMaxSpeed.Subscribe([this](float value) { _maxSpeed = value; }).AddTo(token);
  Hub::UpdateSpeedStep.Subscribe([this](float value) { _speedStep = value; }).AddTo(token);
  Hub::UpdateStartSpeed.Subscribe([this](float value) { _startSpeed = value; }).AddTo(token);
}

void GameScreen::Start() {
  _isActive = false;
  _fadeTweener->DoA();
}

// Hiding the HUD switches off only the root, so this runs when the screen object itself is
// disabled. The glide flags survive it, and the gauge moves again only with the next StartGauge.
void GameScreen::OnDisable() { StopGauge(); }
void GameScreen::OnDestroy() { StopGauge(); }

PlayerBody* GameScreen::FollowedBody() const { return _playerBody.Get(); }

void GameScreen::Toggle(bool state) {
  _isActive = state;
  if (state) {
    _feverScale->SetFillAmount(0.f);
    _newScaleValue = 0.f;
    _fadeTweener->DoB();
  } else {
    _fadeTweener->DoA();
  }
}

void GameScreen::ResetToInitialState() {
  _softCurrencyPanel->SetValue(PlayerProfile::SoftCurrency());
}

void GameScreen::SetupState(const LevelMetaData& data) {
  ScreenText::SetFormatted(*_levelText, _levelBuffer, _levelStr,
                           ScreenText::LevelNumber(data.VisualLevelIndex));
}

void GameScreen::Follow(PlayerBody* body) {
  if (!body) return;
  // Bodies destroyed since are dropped here, so the list stays as long as the pool is big.
  std::erase_if(_subscribed, [](const engine::Weak<PlayerBody>& b) { return !b; });
  const engine::Weak<PlayerBody> followed(body);
  // A body already listed returns before _playerBody and _currentSpeed change, so announcing it
  // again neither doubles its handlers nor zeroes the count.
  if (std::find(_subscribed.begin(), _subscribed.end(), followed) != _subscribed.end()) return;
  _subscribed.push_back(followed);
  _playerBody = followed;
  _currentSpeed = 0.f;
  engine::DestroyNotifier& token = *_ltt;
  body->IncreaseSpeed.Subscribe([this] { OnIncreaseSpeed(); }).AddTo(token);
  body->ToggledFeverMode
      .Subscribe([this](bool on) {
        if (on)
          StartFeverMode();
        else
          StopFeverMode();
      })
      .AddTo(token);
  body->DecreaseSpeed.Subscribe([this] { OnDecreaseSpeed(); }).AddTo(token);
  body->Fall.Subscribe([this] { OnFall(); }).AddTo(token);
}

// _currentSpeed counts the gain over the start speed, so it is divided by the whole possible gain:
// with a start of 4, a maximum of 10 and a count of 3, the target is 3 / 6 = 0.5. The two speeds
// must differ.
void GameScreen::AimAtCurrentSpeed() { _newScaleValue = _currentSpeed / (_maxSpeed - _startSpeed); }

void GameScreen::OnIncreaseSpeed() {
  if (_currentSpeed >= _maxSpeed) return;
  _increasingSpeed = true;
  _currentSpeed += _speedStep;
  AimAtCurrentSpeed();
  StartGauge();
}

void GameScreen::OnDecreaseSpeed() {
  _decreasingSpeed = true;
  _currentSpeed -= _speedStep;
  AimAtCurrentSpeed();
  StartGauge();
}

void GameScreen::OnFall() {
  _currentSpeed = 0.f;
  _newScaleValue = 0.f;
  _decreasingSpeed = false;
}

void GameScreen::StartFeverMode() {
  _feverScale->SetFillAmount(1.f);
  _newScaleValue = 1.f;
  _timeInFeverLeft = _feverDuration;
  _inFever = true;
  StartGauge();
}

void GameScreen::StopFeverMode() {
  _newScaleValue = 0.f;
  _inFever = false;
  _increasingSpeed = false;
  _currentSpeed -= _speedStep;
}

void GameScreen::OnSystemUpdate(float deltaTime) {
  engine::Image& gauge = *_feverScale;
  if (_inFever) {
    if (_timeInFeverLeft > 0.f) {
      _timeInFeverLeft -= deltaTime;
      // During fever the fill is the share of time left: 2 of 5 seconds gives 0.4.
      gauge.SetFillAmount(_timeInFeverLeft / _feverDuration);
    } else {
      // Reached on the frame after the time ran out, as the frame that crosses zero still takes
      // the branch above.
      StopFeverMode();
    }
  }
  if (_increasingSpeed) {
    if (gauge.FillAmount() < _newScaleValue) {
      // A frame may step past the target, and the next one sets it exactly: with a target of 0.5,
      // a fill of 0.49 and a frame of 0.02 seconds, the fill becomes 0.51 and then 0.5.
      gauge.SetFillAmount(gauge.FillAmount() + deltaTime);
    } else {
      gauge.SetFillAmount(_newScaleValue);
      _increasingSpeed = false;
    }
  }
  if (_decreasingSpeed) {
    if (gauge.FillAmount() > _newScaleValue)
      gauge.SetFillAmount(gauge.FillAmount() - deltaTime);
    else
      _decreasingSpeed = false;  // the fill is not snapped
  }
  if (!_inFever && !_increasingSpeed && !_decreasingSpeed) StopGauge();
}

void GameScreen::StartGauge() {
  // The flag keeps this to one registration, however many speed changes arrive while the gauge is
  // moving.
  if (_updating) return;
  _updating = true;
  UpdateSystemExt::StartUpdate(*this);
}

void GameScreen::StopGauge() {
  if (!_updating) return;
  _updating = false;
  UpdateSystemExt::StopUpdate(*this);
}
