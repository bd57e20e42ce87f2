/*
 * Moves a pooled coin along a straight line, one step per system update. DoAnimation records the
 * start, destination and timing and registers for updates; OnSystemUpdate places the coin and, on
 * arrival, fires the signal, unregisters and returns it to the pool. The _isFlying flag pairs each
 * registration with one removal, so restarting a coin in flight only replaces its values.
 */
#include "game/ui/currency/FlightCoin.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "game/ui/look/UiPoint.h"

void FlightCoin::AttachTo(engine::Transform& parent) {
  sceneObject().SetParent(&parent.sceneObject(), false);
  transform().SetLocalScale(glm::vec3(1.f));
}

void FlightCoin::SetPosition(glm::vec2 screenPoint) { UiPoint::MovePivotTo(Rect(), screenPoint); }

glm::vec2 FlightCoin::Position() const { return UiPoint::PivotOnScreen(Rect()); }

void FlightCoin::DoAnimation(glm::vec2 initialPoint, engine::UiRect& endPoint, float duration) {
  _duration = duration + engine::Random::Range(-_durationRnd, _durationRnd);
  // Set in the future, so elapsed is negative during the delay and the clamp in OnSystemUpdate
  // holds the coin at its start.
  _startTime = engine::Time::GameTime() + _fadeInDelay;
  _initialPoint = initialPoint;
  _endPoint = &endPoint;
  _lastEndPoint = UiPoint::PivotOnScreen(endPoint);
  // A reused coin is still in its shown state, so it is reset to A before playing to B.
  ABTweenerExt::ForceA(_tweeners);
  ABTweenerExt::DoB(_tweeners);
  if (_isFlying) return;
  _isFlying = true;
  UpdateSystemExt::StartUpdate(*this);
}

void FlightCoin::OnSystemUpdate(float) {
  const float elapsed = engine::Time::GameTime() - _startTime;
  // A flight of no length lands as soon as the coin may move.
  const float t = _duration > 0.f ? elapsed / _duration : (elapsed >= 0.f ? 1.f : 0.f);
  // If the destination is destroyed mid-flight, the coin finishes at its last known point.
  if (const engine::UiRect* end = _endPoint.Get()) _lastEndPoint = UiPoint::PivotOnScreen(*end);
  SetPosition(_initialPoint + (_lastEndPoint - _initialPoint) * std::clamp(t, 0.f, 1.f));
  if (t < 1.f) return;
  SignalExt::Fire(Hub::CoinFlightComplete);
  StopFlying();
  Decommission();
}

void FlightCoin::Commission() { sceneObject().SetActive(true); }

void FlightCoin::Decommission() {
  // Makes a second call harmless, as when FlightCoinFX recalls a coin that has already landed.
  if (!IsCommissioned()) return;
  sceneObject().SetActive(false);
  PoolingExt::TryReturnToPool(*this);
}

void FlightCoin::OnDisable() { StopFlying(); }

void FlightCoin::Awake() { Rect(); }

engine::UiRect& FlightCoin::Rect() const {
  engine::UiRect* rect = _rect.Get();
  if (!rect) _rect = rect = GetComponent<engine::UiRect>();
  if (!rect) throw std::logic_error(engine::ComponentName(*this) + "the coin has no UiRect");
  return *rect;
}

void FlightCoin::StopFlying() {
  if (!_isFlying) return;
  _isFlying = false;
  UpdateSystemExt::StopUpdate(*this);
}
