/*
 * Shows a soft currency balance as digits and, on request, counts it up to the profile's balance.
 * Signals and OnEnable write the label straight through SetValue. AnimateValuesToProfile stores a
 * start time and two end values, and OnSystemUpdate derives the shown number from the clock until
 * it unregisters and fires AnimationComplete. _countingUp mirrors the update registration, so the
 * panel registers at most once and OnDestroy knows whether to unregister.
 */
#include "game/ui/currency/SoftCurrencyPanel.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/profile/PlayerProfile.h"

void SoftCurrencyPanel::SetValue(std::int64_t softCurrency) {
  // Formatted in place, not through the string cache: balances only grow, and a cache entry
  // for every value a count-up passes would grow for as long as the game runs.
  char text[24];
  // Any 64-bit value needs at most 20 characters, so the conversion cannot run out of room. No
  // terminator is written, hence the explicit length below.
  const char* end = std::to_chars(std::begin(text), std::end(text), softCurrency).ptr;
  ValueText().SetText(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void SoftCurrencyPanel::AnimateValuesToProfile(std::int64_t currencyAdded) {
  _startTime = engine::Time::GameTime() + _delayBeforeAnim;
  _endCurrency = PlayerProfile::SoftCurrency();
  // The profile must already include the gain: with 500 in it and 120 added, the count runs from
  // 380 to 500.
  _startCurrency = _endCurrency - currencyAdded;
  // A request during a count-up restarts the clock with new ends and keeps the existing
  // registration.
  if (_countingUp) return;
  _countingUp = true;
  UpdateSystemExt::StartUpdate(*this);
}

void SoftCurrencyPanel::OnSystemUpdate(float) {
  const float t = (engine::Time::GameTime() - _startTime) / _allocateDuration;
  if (t >= 1.f) {
    // The ends are shown exactly: a float cannot hold every balance.
    SetValue(_endCurrency);
    // Cleared before the signal fires, so a listener can request the next count-up from inside it.
    _countingUp = false;
    UpdateSystemExt::StopUpdate(*this);
    SignalExt::Fire(AnimationComplete);
    return;
  }
  // True through the delay, while t is negative; the negated test also catches the NaN that a zero
  // duration gives at the exact start time.
  if (!(t > 0.f)) {
    SetValue(_startCurrency);
    return;
  }
  const float range = static_cast<float>(_endCurrency - _startCurrency);
  SetValue(static_cast<std::int64_t>(range * t + static_cast<float>(_startCurrency)));
}

void SoftCurrencyPanel::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  ValueText();
  Hub::ForceRefreshSoftCurrency.Subscribe([this] { SetValue(PlayerProfile::SoftCurrency()); })
      .AddTo(token);
  if (_updateByDefault && !_subscribedToChanges) {
    _subscribedToChanges = true;
    Hub::SoftCurrencyChanged.Subscribe([this](std::int64_t value) { SetValue(value); })
        .AddTo(token);
  }
}

void SoftCurrencyPanel::OnEnable() {
  if (_updateByDefault) SetValue(PlayerProfile::SoftCurrency());
}

void SoftCurrencyPanel::OnDestroy() {
  if (_countingUp) UpdateSystemExt::StopUpdate(*this);
  _countingUp = false;
}

engine::Label& SoftCurrencyPanel::ValueText() const {
  return RequireField(*this, _valueText, "_valueText");
}
