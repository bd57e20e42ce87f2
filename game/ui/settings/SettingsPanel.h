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
  float _panelSize = 610.f;  // open height while a rate-us request is possible, canvas units
  float _panelSizeNoRateUs = 610.f;  // open height once the player has rated
  float _closePanelSize = 0.f;
  float _timeToShowPanel = 0.2f;                // seconds, the background's grow and shrink
  glm::vec2 _tweenDurationMinMax{0.15f, 0.2f};  // seconds, each toggle's random pop
  engine::SceneObject* _root = nullptr;         // the content, active while open or animating
  engine::Button* _settingsBtn = nullptr;
  engine::UiRect* _settingsBg = nullptr;  // only its height animates
  engine::Transform* _vibroButtonTrm = nullptr;
  engine::Transform* _soundButtonTrm = nullptr;
  DisabledStateBtn* _vibroBtn = nullptr;
  DisabledStateBtn* _soundBtn = nullptr;
  engine::DestroyNotifier* _ltt = nullptr;  // its own object's token when left unset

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

  bool _isActive = false;
  bool _isTweening = false;
  std::function<void()> _onShowComplete;
  std::function<void()> _onHideAnimationComplete;
  // The running animations, so a new one or the panel's end stops what is left of the old.
  engine::Tween _backgroundTween;
  engine::Tween _buttonsTween;
};
