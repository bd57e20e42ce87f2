#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/signals/Signal.h"
#include "framework/update/IUpdatable.h"

namespace engine {
class DestroyNotifier;
class Label;
}  // namespace engine

// The wallet display: shows a coin balance, normally the profile's, and counts up to the
// profile's balance on request. When created it subscribes, for its own lifetime, to
// ForceRefreshSoftCurrency (show the profile balance) and, with _updateByDefault, to
// SoftCurrencyChanged (show each new balance). It takes frame updates only during a count-up,
// visible or not, so a screen waiting for AnimationComplete always gets it.
class SoftCurrencyPanel : public engine::Component, public IUpdatable {
 public:
  float _allocateDuration = 0.8f;           // seconds, length of the count-up
  float _delayBeforeAnim = 0.4f;            // seconds between the request and the count-up
  struct Wiring {
    engine::Label* valueText = nullptr;
    bool updateByDefault = true;  // follow the profile balance by itself
  };

  explicit SoftCurrencyPanel(const Wiring& wiring)
      : _updateByDefault(wiring.updateByDefault), _valueText(wiring.valueText) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  engine::Label& ValueText() const;  // the balance shown

  Signal<> AnimationComplete;  // a count-up has ended

  // The label shows the value's decimal text.
  void SetValue(std::int64_t softCurrency);
  // Counts up from (profile balance - currencyAdded) to the profile balance, starting
  // _delayBeforeAnim seconds of engine time from now and lasting _allocateDuration.
  void AnimateValuesToProfile(std::int64_t currencyAdded);

  bool IsCountingUp() const { return _countingUp; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool _updateByDefault;
  engine::Label* _valueText;

  float _startTime = 0.f;
  std::int64_t _startCurrency = 0;
  std::int64_t _endCurrency = 0;
  bool _subscribedToChanges = false;  // SoftCurrencyChanged, subscribed at most once
  bool _countingUp = false;
};
