#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class TrailRenderer;
}  // namespace engine

class PlayerBody;

// Shows a trail behind the body while fever mode lasts. Subscribes the body's
// ToggledFeverMode when created, for its lifetime (_ltt).
class FeverTrail : public engine::Component {
 public:
  struct Wiring {
    engine::TrailRenderer* trail = nullptr;  // hidden (disabled) on the template
    PlayerBody* playerBody = nullptr;
  };

  explicit FeverTrail(const Wiring& wiring) : trail(wiring.trail), playerBody(wiring.playerBody) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::TrailRenderer* Trail() const { return trail; }

  // Shows the trail when true, hides it (and forgets its points) when false.
  void ToggleTrail(bool enabled);

 protected:
  void Awake() override;

 private:
  engine::TrailRenderer* trail;
  PlayerBody* playerBody;
};
