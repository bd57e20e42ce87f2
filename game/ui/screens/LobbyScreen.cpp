/*
 * Shows the lobby and lets a press of the play button start the run. The press fires GameStarted,
 * and the screen's handler for that signal, not the click, records the start, so a start published
 * elsewhere locks the lobby the same way. RequestLobbyTransition clears the lock and shows the
 * lobby again.
 */
#include "game/ui/screens/LobbyScreen.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/ScreenText.h"

void LobbyScreen::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _playBtn, "_playBtn");
  RequireField(*this, _levelText, "_levelText");
  RequireField(*this, _softCurrencyPanel, "_softCurrencyPanel");
  RequireField(*this, _overlayClickBlocker, "_overlayClickBlocker");

  _playBtn->OnClick().Subscribe([this] { OnPlayBtnClicked(); }).AddTo(token);
  Hub::RequestLobbyTransition
      .Subscribe([this] {
        ResetToInitialState();
        Toggle(true);
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& data) { SetupState(data); })
      .AddTo(token);
  Hub::GameStarted
      .Subscribe([this] {
        // The blocker hangs beside the root, not under it, so it stays on when Toggle(false)
        // switches the root off.
        _overlayClickBlocker->SetActive(true);
        _startGameRequested = true;
        Toggle(false);
      })
      .AddTo(token);
  _overlayClickBlocker->SetActive(false);
  // _isActive starts false, so this call passes Toggle's early return, switches the root on and
  // fills the wallet.
  Toggle(true);
}

void LobbyScreen::Toggle(bool state) {
  if (state == _isActive) return;
  _root->SetActive(state);
  _isActive = state;
  if (state) _softCurrencyPanel->SetValue(PlayerProfile::SoftCurrency());
}

void LobbyScreen::ResetToInitialState() {
  _startGameRequested = false;
  _overlayClickBlocker->SetActive(false);
}

void LobbyScreen::SetupState(const LevelMetaData& data) {
  ScreenText::SetFormatted(*_levelText, _levelBuffer, _levelStr,
                           ScreenText::LevelNumber(data.VisualLevelIndex));
}

void LobbyScreen::OnPlayBtnClicked() {
  if (_startGameRequested || !_isActive) return;
  SignalExt::Fire(Hub::GameStarted);
}
