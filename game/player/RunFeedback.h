#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/FeedbackLookDef.h"

namespace engine {
class DestroyNotifier;
class FloatingText;
}  // namespace engine

class PlayerBody;

// How the runner answers its run: a popup of what a gate gave ("+1 LVL" when a power gate
// raised it, "SPEED ↑" at a speed gate), of how many enemies a knock recruited ("+3"), the
// camera's jolt at every row it hits, and a banner when fever begins. Looks only: nothing here
// changes the body, the physics or any random sequence.
//
// Subscribes when created, for its lifetime (_ltt), after the body's own handlers: the body's
// lvlIncreased, IncreaseSpeed, CollideWithEnemies and ToggledFeverMode.
class RunFeedback : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;
    engine::FloatingText* popup = nullptr;
    engine::FloatingText* banner = nullptr;
    std::vector<float> popupHeights;  // where the popup rises from over each model
    float bannerAbove = 0.f;          // the banner's rise from over the popup's
    CameraJoltDef rowHit;
    BodyTextsDef texts;
  };

  explicit RunFeedback(Wiring wiring) : _w(std::move(wiring)) {}

  engine::DestroyNotifier* _ltt = nullptr;

 protected:
  void Awake() override;

 private:
  // Over the shown model: the popup, and the banner `above` it.
  glm::vec3 Over(float above = 0.f) const;

  Wiring _w;
  std::string _count;  // the recruit popup's text, reused
};
