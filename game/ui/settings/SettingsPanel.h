#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class DestroyNotifier;
class SceneObject;
class Transform;
class UiRect;
}  // namespace engine

class DisabledStateBtn;

// The drop-down settings panel: the settings button grows the background and pops in the sound
// and vibration toggles, or pops them out and shrinks it. The toggles flip the profile's flags
// and the panel redraws them from the profile's signals, so any change of the flags shows.
// Presses of the settings button while an animation runs are ignored. Subscribes when created,
// for its lifetime (_ltt).
class SettingsPanel final : public engine::Component {
 public:
  float _closePanelSize = 0.f;
  float _timeToShowPanel = 0.2f;                // seconds, the background's grow and shrink
  glm::vec2 _tweenDurationMinMax{0.15f, 0.2f};  // seconds, each toggle's random pop
  engine::DestroyNotifier* _ltt = nullptr;      // its own object's token when left unset

  // The background's open height, canvas units, chosen at each opening.
  struct OpenHeights {
    float panelSize = 610.f;          // while a rate-us request is possible
    float panelSizeNoRateUs = 610.f;  // once the player has rated
  };

  struct Wiring {
    engine::SceneObject* root = nullptr;  // the content, active while open or animating
    engine::Button* settingsBtn = nullptr;
    engine::UiRect* settingsBg = nullptr;  // only its height animates
    engine::Transform* vibroButtonTrm = nullptr;
    engine::Transform* soundButtonTrm = nullptr;
    DisabledStateBtn* vibroBtn = nullptr;
    DisabledStateBtn* soundBtn = nullptr;
    OpenHeights openHeights;
  };

  explicit SettingsPanel(const Wiring& wiring)
      : _root(wiring.root),
        _settingsBtn(wiring.settingsBtn),
        _settingsBg(wiring.settingsBg),
        _vibroButtonTrm(wiring.vibroButtonTrm),
        _soundButtonTrm(wiring.soundButtonTrm),
        _vibroBtn(wiring.vibroBtn),
        _soundBtn(wiring.soundBtn),
        _panelSize(wiring.openHeights.panelSize),
        _panelSizeNoRateUs(wiring.openHeights.panelSizeNoRateUs) {}

  engine::SceneObject* Root() const { return _root; }
  engine::UiRect* SettingsBg() const { return _settingsBg; }
  engine::Transform* VibroButtonTrm() const { return _vibroButtonTrm; }
  engine::Transform* SoundButtonTrm() const { return _soundButtonTrm; }
  DisabledStateBtn* VibroBtn() const { return _vibroBtn; }
  DisabledStateBtn* SoundBtn() const { return _soundBtn; }

  bool IsActive() const { return _isActive; }  // open, the opening animation finished
  bool IsTweening() const { return _isTweening; }

  void Toggle();
  // Closed at once: no animation runs on, the background at the closed height and the toggles
  // at scale 0. The content's active state does not change.
  void ForceHide();
  // The rate-us button: asks for the rate-us panel (no lobby transition), then closes.
  void OnRateUsBtnClick();
  static bool ShouldShowRateUs();  // the player has not rated yet

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Open();
  void Close();
  void ApplyClosedLook();
  void KillAnimations();
  float RandomPopDuration() const;

  engine::SceneObject* _root;
  engine::Button* _settingsBtn;
  engine::UiRect* _settingsBg;
  engine::Transform* _vibroButtonTrm;
  engine::Transform* _soundButtonTrm;
  DisabledStateBtn* _vibroBtn;
  DisabledStateBtn* _soundBtn;
  float _panelSize;
  float _panelSizeNoRateUs;
  bool _isActive = false;
  bool _isTweening = false;
  std::function<void()> _onShowComplete;
  std::function<void()> _onHideAnimationComplete;
  // The running animations, so a new one or the panel's end stops what is left of the old.
  engine::Tween _backgroundTween;
  engine::Tween _buttonsTween;
};
