/*
 * Opens and closes the panel with two animations, one for the background and one for the toggles,
 * and two flags for its state. _isTweening is set when a move starts and cleared by the callback
 * that ends it: the toggles' sequence on opening, the background on closing. Toggle obeys that
 * flag, while Open, Close and ForceHide first kill what still runs. Clicks on the toggles write
 * only to the profile, whose signals bring the new look back.
 */
#include "game/ui/settings/SettingsPanel.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/settings/DisabledStateBtn.h"

namespace {
constexpr float kPopInInterval = 0.03f;  // seconds the pop-ins run alongside
}

void SettingsPanel::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _settingsBtn, "_settingsBtn");
  RequireField(*this, _settingsBg, "_settingsBg");
  RequireField(*this, _vibroButtonTrm, "_vibroButtonTrm");
  RequireField(*this, _soundButtonTrm, "_soundButtonTrm");
  RequireField(*this, _vibroBtn, "_vibroBtn");
  RequireField(*this, _soundBtn, "_soundBtn");

  // The profile keeps disabled flags while the buttons show enabled ones, hence the negation here
  // and in the signal handlers below.
  _vibroBtn->SetState(!PlayerProfile::VibroDisabled());
  _soundBtn->SetState(!PlayerProfile::SoundDisabled());

  _onShowComplete = [this] {
    _isActive = true;
    _isTweening = false;
  };
  _onHideAnimationComplete = [this] {
    _root->SetActive(false);
    _isActive = false;
    _isTweening = false;
  };

  _settingsBtn->OnClick().Subscribe([this] { Toggle(); }).AddTo(token);
  _vibroBtn->OnClick()
      .Subscribe([] {
        PlayerProfile::SetVibroDisabled(!PlayerProfile::VibroDisabled());
        PlayerProfile::RequestSave();
      })
      .AddTo(token);
  _soundBtn->OnClick()
      .Subscribe([] {
        PlayerProfile::SetSoundDisabled(!PlayerProfile::SoundDisabled());
        PlayerProfile::RequestSave();
      })
      .AddTo(token);

  Hub::VibroDisabled.Subscribe([this](bool disabled) { _vibroBtn->SetState(!disabled); })
      .AddTo(token);
  Hub::SoundDisabled.Subscribe([this](bool disabled) { _soundBtn->SetState(!disabled); })
      .AddTo(token);

  _isActive = false;
  _isTweening = false;
  ApplyClosedLook();
}

// The tweens' callbacks capture this panel, so none may outlive it.
void SettingsPanel::OnDestroy() { KillAnimations(); }

void SettingsPanel::Toggle() {
  if (_isTweening) return;
  if (_isActive)
    Close();
  else
    Open();
}

void SettingsPanel::ForceHide() {
  KillAnimations();
  // Both flags are reset by hand: with _isTweening left set, Toggle would ignore every later
  // press.
  _isActive = false;
  _isTweening = false;
  ApplyClosedLook();
}

void SettingsPanel::OnRateUsBtnClick() {
  SignalExt::Fire(Hub::ShowRateUs,
                  RateUsRequest{.IsCalledFromSettings = true, .ShouldTransitionToLobby = false});
  Close();
}

bool SettingsPanel::ShouldShowRateUs() {
  return !PlayerProfile::RateUsData().RateUsDeniedCompletely;
}

void SettingsPanel::Open() {
  KillAnimations();
  _isTweening = true;
  // Starts from zero scale and the closed height, even when an earlier closing was cut short.
  ApplyClosedLook();
  // The height is chosen at each opening, so the first one after a rating is the shorter.
  const float height = ShouldShowRateUs() ? _panelSize : _panelSizeNoRateUs;
  _backgroundTween =
      engine::Tweens::SizeTo(*_settingsBg, {_settingsBg->SizeDelta().x, height}, _timeToShowPanel);
  _backgroundTween.SetEase(engine::Ease::InOutBack);
  _root->SetActive(true);

  engine::Tween soundIn =
      engine::Tweens::ScaleTo(*_soundButtonTrm, glm::vec3(1.f), RandomPopDuration());
  soundIn.SetEase(engine::Ease::InOutBack);
  engine::Tween vibroIn =
      engine::Tweens::ScaleTo(*_vibroButtonTrm, glm::vec3(1.f), RandomPopDuration());
  vibroIn.SetEase(engine::Ease::InOutBack);
  engine::Sequence popIns = engine::Tweens::NewSequence();
  popIns.AppendInterval(kPopInInterval).Join(soundIn).Join(vibroIn);
  popIns.OnComplete(_onShowComplete);
  _buttonsTween = popIns;
}

void SettingsPanel::Close() {
  // OnRateUsBtnClick gets here without Toggle's check, so an opening may still be running.
  KillAnimations();
  _isActive = false;
  _isTweening = true;
  engine::Tween vibroOut =
      engine::Tweens::ScaleTo(*_vibroButtonTrm, glm::vec3(0.f, 0.f, 1.f), RandomPopDuration());
  vibroOut.SetEase(engine::Ease::InBack);
  engine::Tween soundOut =
      engine::Tweens::ScaleTo(*_soundButtonTrm, glm::vec3(0.f, 0.f, 1.f), RandomPopDuration());
  soundOut.SetEase(engine::Ease::InBack);
  engine::Sequence popOuts = engine::Tweens::NewSequence();
  // Both start at 0, so the slower one sets the length: draws of 0.16 and 0.19 seconds end at
  // 0.19.
  popOuts.Insert(0.f, vibroOut).Insert(0.f, soundOut);
  _buttonsTween = popOuts;

  _backgroundTween = engine::Tweens::SizeTo(
      *_settingsBg, {_settingsBg->SizeDelta().x, _closePanelSize}, _timeToShowPanel);
  // The root goes off when the background is done, so a pop that lasted longer would vanish
  // halfway. The defaults avoid that: at most 0.2 seconds for a pop against 0.2 for the
  // background.
  _backgroundTween.SetEase(engine::Ease::InBack).OnComplete(_onHideAnimationComplete);
}

void SettingsPanel::ApplyClosedLook() {
  _settingsBg->SetSizeDelta({_settingsBg->SizeDelta().x, _closePanelSize});
  // Only x and y go to zero; z stays 1, which matches the scale Close animates to.
  _vibroButtonTrm->SetLocalScale(glm::vec3(0.f, 0.f, 1.f));
  _soundButtonTrm->SetLocalScale(glm::vec3(0.f, 0.f, 1.f));
}

void SettingsPanel::KillAnimations() {
  _backgroundTween.Kill();
  _buttonsTween.Kill();
}

float SettingsPanel::RandomPopDuration() const {
  return engine::Random::Range(_tweenDurationMinMax.x, _tweenDurationMinMax.y);
}
