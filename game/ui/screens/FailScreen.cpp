/*
 * Shows the level-failed panel and offers a restart or a return to the lobby. LevelFailed sets
 * _isActive and fades the panel in; a button press, a rate-us request or a newly generated level
 * fades it out. _isActive drops as soon as hiding begins, so presses during the fade-out do
 * nothing.
 */
#include "game/ui/screens/FailScreen.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/screens/ScreenText.h"
#include "game/ui/tweeners/ABTweener.h"

void FailScreen::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _levelFailedText, "_levelFailedText");
  RequireField(*this, _fadeTweener, "_fadeTweener");
  RequireField(*this, _restartBtn, "_restartBtn");
  RequireField(*this, _backToLobbyBtn, "_backToLobbyBtn");

  _restartBtn->OnClick().Subscribe([this] { ReloadLevel(); }).AddTo(token);
  _backToLobbyBtn->OnClick().Subscribe([this] { GoToLobby(); }).AddTo(token);
  Hub::ShowRateUs
      .Subscribe([this](const RateUsRequest&) {
        if (_isActive) Hide();
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData& data) {
        // The level number is written when the level is ready, so the text is already in place if
        // the run fails.
        SetupState(data);
        if (_isActive) Hide();
      })
      .AddTo(token);
  Hub::LevelFailed
      .Subscribe([this] {
        _isActive = true;
        _fadeTweener->DoB();
      })
      .AddTo(token);
  // No other line in this class touches _root's active state; showing the panel is left to
  // _fadeTweener.
  _root->SetActive(false);
}

void FailScreen::Hide() {
  _isActive = false;
  _fadeTweener->DoA();
}

void FailScreen::SetupState(const LevelMetaData& data) {
  ScreenText::SetFormatted(*_levelFailedText, _levelBuffer, _levelFailedStr,
                           ScreenText::LevelNumber(data.VisualLevelIndex));
}

void FailScreen::ReloadLevel() {
  if (!_isActive) return;
  SignalExt::Fire(Hub::LoadLevel);
  _fadeTweener->DoA();
  _isActive = false;
}

void FailScreen::GoToLobby() {
  // The request goes out with the lobby transition attached: the rate-us screen publishes that
  // transition at once if its rules skip the panel, or when the player answers.
  if (!_isActive) return;
  // The screen's own ShowRateUs reaction hides it.
  SignalExt::Fire(Hub::ShowRateUs,
                  RateUsRequest{.IsCalledFromSettings = false, .ShouldTransitionToLobby = true});
  // The failed run left the stage as it stopped (the runner down the track, the rest of the
  // squad hidden): the lobby comes back on the same level built afresh.
  SignalExt::Fire(Hub::LoadLevel);
}
