#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Weak.h"
#include "framework/pooling/IGenericPoolElement.h"
#include "framework/update/IUpdatable.h"
#include "game/ui/tweeners/ABTweenerExt.h"

namespace engine {
class Transform;
class UiRect;
}  // namespace engine

// One pooled coin flying in a straight line, in screen pixels, from a start point to a UI
// element (following the element if it moves), after standing still for _fadeInDelay while its
// appearance tweeners play. On arrival it publishes CoinFlightComplete and goes back to its
// pool. It takes frame updates only while it flies; disabling it stops the flight.
class FlightCoin : public IGenericPoolElement, public IUpdatable {
 public:
  struct Wiring {
    ABTweenerExt::List tweeners;  // the appearance, from A (hidden) to B (shown)
    float durationRnd = 0.02f;    // seconds; the flight time varies by up to this either way
    float fadeInDelay = 0.1f;     // seconds standing still before moving
  };

  explicit FlightCoin(Wiring wiring)
      : _durationRnd(wiring.durationRnd),
        _fadeInDelay(wiring.fadeInDelay),
        _tweeners(std::move(wiring.tweeners)) {}

  // Moves under `parent` (not keeping its placement) with a local scale of one.
  void AttachTo(engine::Transform& parent);
  // Puts the coin's pivot on a screen point, pixels.
  void SetPosition(glm::vec2 screenPoint);
  glm::vec2 Position() const;
  // Starts the flight from `initialPoint` (screen pixels) to `endPoint`, `duration` seconds give
  // or take _durationRnd.
  void DoAnimation(glm::vec2 initialPoint, engine::UiRect& endPoint, float duration);

  bool IsFlying() const { return _isFlying; }

  bool IsAvailable() const override { return false; }
  void Commission() override;    // activates the object
  void Decommission() override;  // while handed out: deactivates and goes back to the pool

  void OnSystemUpdate(float deltaTime) override;

 protected:
  // Refuses a coin without a UiRect when it is created, not in its first flight.
  void Awake() override;
  void OnDisable() override;

 private:
  engine::UiRect& Rect() const;  // found once: a flying coin moves it every frame
  void StopFlying();

  mutable engine::Weak<engine::UiRect> _rect;

  float _durationRnd;
  float _fadeInDelay;
  ABTweenerExt::List _tweeners;

  glm::vec2 _initialPoint{0.f};
  engine::Weak<engine::UiRect> _endPoint;
  glm::vec2 _lastEndPoint{0.f};  // where the destination was last seen
  float _duration = 0.f;
  float _startTime = 0.f;
  bool _isFlying = false;
};
