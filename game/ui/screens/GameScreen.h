#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/signals/Payloads.h"
#include "framework/update/IUpdatable.h"
#include "game/content/SquadTuningDef.h"

namespace engine {
class DestroyNotifier;
class Image;
class Label;
class SceneObject;
}  // namespace engine
class ABTweener;
class PlayerBody;
class SoftCurrencyPanel;

// The in-run HUD: level number, wallet, and the speed and fever gauge of the strongest body.
// Its fade tweener shows it with B and hides it with A. The gauge follows every body that was
// ever announced strongest (bodies followed earlier stay subscribed, so a reused body keeps
// its speed count); it glides at one fill unit per second and is registered for frame
// updates only while a glide or fever runs.
//
// Where its handlers stand in each signal's delivery: app/scene/SignalOrder.h.
class GameScreen : public engine::Component, public IUpdatable {
 public:
  struct Wiring {
    engine::SceneObject* root = nullptr;
    engine::Label* levelText = nullptr;
    ABTweener* fadeTweener = nullptr;
    SoftCurrencyPanel* softCurrencyPanel = nullptr;
    engine::Image* feverScale = nullptr;  // fill 0 to 1
  };

  explicit GameScreen(const Wiring& wiring)
      : _root(wiring.root),
        _levelText(wiring.levelText),
        _fadeTweener(wiring.fadeTweener),
        _softCurrencyPanel(wiring.softCurrencyPanel),
        _feverScale(wiring.feverScale) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  void Toggle(bool state);
  void ResetToInitialState();  // the wallet shows the profile balance
  void SetupState(const LevelMetaData& data);
  void StartFeverMode();
  void StopFeverMode();

  engine::SceneObject* Root() const { return _root; }
  engine::Label* LevelText() const { return _levelText; }
  ::SoftCurrencyPanel* SoftCurrencyPanel() const { return _softCurrencyPanel; }
  engine::Image* FeverScale() const { return _feverScale; }

  bool IsActive() const { return _isActive; }
  float CurrentSpeed() const { return _currentSpeed; }
  float NewScaleValue() const { return _newScaleValue; }
  bool InFever() const { return _inFever; }
  PlayerBody* FollowedBody() const;
  bool GaugeMoving() const { return _updating; }  // registered for frame updates

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Follow(PlayerBody* body);
  void OnIncreaseSpeed();
  void OnDecreaseSpeed();
  void OnFall();
  void AimAtCurrentSpeed();
  void StartGauge();
  void StopGauge();

  engine::SceneObject* _root;
  engine::Label* _levelText;
  ABTweener* _fadeTweener;
  ::SoftCurrencyPanel* _softCurrencyPanel;
  engine::Image* _feverScale;
  std::string _levelStr = "Level {0}";
  // The squad's tuning, as the hub publishes it.
  float _feverDuration = SquadTuningDef{}.feverModeDuration;  // seconds
  float _maxSpeed = SquadTuningDef{}.maxSpeed;
  float _speedStep = SquadTuningDef{}.speedStep;
  float _startSpeed = SquadTuningDef{}.startSpeed;
  std::string _levelBuffer;
  bool _isActive = false;
  float _timeInFeverLeft = 0.f;
  float _currentSpeed = 0.f;
  engine::Weak<PlayerBody> _playerBody;
  bool _inFever = false;
  bool _increasingSpeed = false;
  bool _decreasingSpeed = false;
  float _newScaleValue = 0.f;
  std::vector<engine::Weak<PlayerBody>> _subscribed;
  bool _updating = false;
};
