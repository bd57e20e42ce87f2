/*
 * Runs a won level from payout to the next load. Level generation stores the reward and metadata
 * that the later steps read, so it has to come before LevelComplete, which pays the profile and
 * schedules the showing. Toggle fills the texts before fading in and sets _isActive, which both
 * buttons check and clear, so one showing leads on through continue or through the lobby button,
 * not both. After continue, the wallet's AnimationComplete schedules the load.
 */
#include "game/ui/screens/WinScreen.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "framework/utility/text/StringCache.h"
#include "game/levels/LevelData.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/ScreenText.h"
#include "game/ui/tweeners/ABTweener.h"

namespace {
int RewardOf(const LevelMetaData& data) {
  // A level without LevelData still pays: the default reward stands in.
  return data.LevelData ? data.LevelData->CompletionReward() : LevelData::kDefaultCompletionReward;
}
}  // namespace

void WinScreen::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _fadeTweener, "_fadeTweener");
  RequireField(*this, _softCurrencyPanel, "_softCurrencyPanel");
  RequireField(*this, _coinFX, "_coinFX");
  RequireField(*this, _levelCompleteText, "_levelCompleteText");
  RequireField(*this, _rewardValueText, "_rewardValueText");
  RequireField(*this, _continueBtn, "_continueBtn");

  // Only the count-up's end leads on; the coins land on their own.
  _softCurrencyPanel->AnimationComplete
      .Subscribe([this] {
        Invoke("LoadLevel", _delayAfterFlightCompletion, [] { SignalExt::Fire(Hub::LoadLevel); });
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData& data) {
        _completionReward = RewardOf(data);
        // A freshly generated level takes the previous one's win screen away.
        Toggle(false);
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted.Subscribe([this](const LevelMetaData& data) { _metaData = data; })
      .AddTo(token);
  Hub::LevelComplete.Subscribe([this] { ShowAllocateRewards(); }).AddTo(token);
  Hub::ShowRateUs.Subscribe([this](const RateUsRequest&) { Toggle(false); }).AddTo(token);
  _continueBtn->OnClick().Subscribe([this] { OnContinueClick(); }).AddTo(token);
  if (_backToLobbyBtn)
    _backToLobbyBtn->OnClick().Subscribe([this] { BackToLobbyBtn(); }).AddTo(token);
  _root->SetActive(false);
}

void WinScreen::ShowAllocateRewards() {
  PlayerProfile::AddSoftCurrency(_completionReward);
  PlayerProfile::RequestSave();  // the level and its reward survive a crash from here on
  Invoke("TurnOnScreen", delayBeforeTurningOn, [this] { TurnOnScreen(); });
}

void WinScreen::Toggle(bool state) {
  if (state) {
    SetupInitialState();
    _fadeTweener->DoB();
  } else {
    _fadeTweener->DoA();
  }
  _isActive = state;
}

void WinScreen::SetupInitialState() {
  _continueBtn->SetInteractable(true);
  ScreenText::SetFormatted(*_levelCompleteText, _levelBuffer, _levelCompleteStr,
                           ScreenText::LevelNumber(_metaData.VisualLevelIndex));
  ScreenText::SetFormatted(*_rewardValueText, _rewardBuffer, "+{0}",
                           Utility::StringCache::CachedString(RewardOf(_metaData)));
  // The reward is already in the profile, so it is taken off again for display: a balance of 120
  // that became 170 with a reward of 50 shows 120 until continue counts it up.
  _softCurrencyPanel->SetValue(PlayerProfile::SoftCurrency() - _completionReward);
}

void WinScreen::OnContinueClick() {
  if (!_isActive) return;
  _continueBtn->SetInteractable(false);
  // Cleared at once, so the lobby button does nothing while the coins fly.
  _isActive = false;
  _coinFX->DoAnimation();
  _softCurrencyPanel->AnimateValuesToProfile(_completionReward);
}

void WinScreen::BackToLobbyBtn() {
  if (!_isActive) return;
  _isActive = false;
  // The screen's own ShowRateUs handler, subscribed in Awake, does the hiding.
  SignalExt::Fire(Hub::ShowRateUs,
                  RateUsRequest{.IsCalledFromSettings = false, .ShouldTransitionToLobby = true});
}
