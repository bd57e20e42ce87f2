#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/signals/Payloads.h"
#include "framework/signals/Signal.h"

namespace engine {
class Button;
class DestroyNotifier;
class Label;
class SceneObject;
class Transform;
class UiGroup;
}  // namespace engine

class StarButton;

// The modal rate-us panel. ShowRateUs is its only entry: from the settings panel it always
// shows; on the way back to the lobby it shows only when its rules allow, and the lobby
// transition it owes is published once it closes or is skipped. A rating ends automatic requests
// for good (five stars also open the store page); a cancel on the automatic path postpones the
// next one. Every answer is tracked. The rules count, in the saved record's RateUsLevels, the
// levels completed since the last cancel. Subscribes when created, for its lifetime (_ltt).
class RateUsScreen final : public engine::Component {
 public:
  static constexpr std::string_view kAutoReason = "auto_condition_met";
  static constexpr std::string_view kUserReason = "user_action";
  static constexpr std::string_view kStoreLinkPrefix = "market://details?id=";

  std::int64_t DelayBetweenShowsInSeconds = 86400;  // after a cancel, before the next request
  std::int32_t _levelsToShowFirstTime = 1;
  std::int32_t _levelsToShowSecondTime = 5;
  std::int32_t _sessionsToShowAfter = 5;       // sessions needed before any cancel
  glm::vec2 _minMaxAnimDuration{0.15f, 0.2f};  // seconds, each button's pop-in
  float _animNoThanksAfter = 1.f;              // seconds before the cancel button pops in
  float _fadeDuration = 0.15f;                 // seconds, the panel's fade in and out
  float _rateTextTransparency = 0.3f;          // caption alpha while no star is chosen
  engine::DestroyNotifier* _ltt = nullptr;     // its own object's token when left unset

  struct Wiring {
    engine::Label* rateText = nullptr;    // the rate button's caption
    engine::SceneObject* root = nullptr;  // the panel, active only while shown
    engine::UiGroup* cg = nullptr;        // the panel's group alpha
    engine::Button* rateBtn = nullptr;
    engine::Transform* noThanksTrm = nullptr;
    engine::Transform* rateBtnTrm = nullptr;
    engine::Button* cancelBtn = nullptr;
    std::vector<StarButton*> starButtons;  // left to right
  };

  explicit RateUsScreen(Wiring wiring)
      : _rateText(wiring.rateText),
        _root(wiring.root),
        _cg(wiring.cg),
        _rateBtn(wiring.rateBtn),
        _noThanksTrm(wiring.noThanksTrm),
        _rateBtnTrm(wiring.rateBtnTrm),
        _cancelBtn(wiring.cancelBtn),
        _starButtons(std::move(wiring.starButtons)) {}

  engine::SceneObject* Root() const { return _root; }
  engine::Label* RateText() const { return _rateText; }
  engine::Button* RateBtn() const { return _rateBtn; }
  engine::Button* CancelBtn() const { return _cancelBtn; }
  const std::vector<StarButton*>& StarButtons() const { return _starButtons; }

  Signal<int> _starButtonPressed;  // the stars report their index here

  std::int32_t SessionsToShowAfter() const { return _sessionsToShowAfter; }
  std::int32_t LevelsToShowFirstTime() const { return _levelsToShowFirstTime; }
  std::int32_t LevelsToUnlockToShowSecondTime() const { return _levelsToShowSecondTime; }

  int LastSelectedIndex() const { return _lastSelectedIndex; }
  const std::string& ShowReason() const { return _showReason; }
  bool IsShown() const;

  // Whether an automatic request would be shown now, from the profile's saved record.
  bool ShouldShowRateUs() const;
  bool IsTimePassed(std::int64_t lastCancelTime) const;

  void OnShowRequest(const RateUsRequest& request);
  void Show(bool fromMainMenu);  // fromMainMenu: the request came from the settings panel
  void Hide(bool instantly);
  void OnRatePressed();
  void OnCancelPressed();
  void OnStarButtonPressed(int index);
  void ToggleRateBtn(bool state);
  void ResetButtonState();
  void PlayShowAnimation();
  // Opens "market://details?id=" + the application identifier through the engine's safe link
  // opening; an identifier that is not a plain application id opens nothing and logs a warning.
  void OpenStore();
  // The store page's link for the application identifier; empty when it is not a plain id.
  static std::string StoreLink();
  void InitButtons();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Label* _rateText;
  engine::SceneObject* _root;
  engine::UiGroup* _cg;
  engine::Button* _rateBtn;
  engine::Transform* _noThanksTrm;
  engine::Transform* _rateBtnTrm;
  engine::Button* _cancelBtn;
  std::vector<StarButton*> _starButtons;
  float RandomPopDuration() const;

  int _lastSelectedIndex = -1;
  bool _transitionToMainMenu = false;
  std::string _showReason;
  engine::Tween _showAnimation;
  engine::Tween _fadeOut;
};
