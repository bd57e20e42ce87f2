#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

// A stage's lobby places. When the stage is built (before its LevelGenerationCompleted,
// which places the squad) it hands them, in place order, to the scene's PlayerContainer,
// which keeps them weakly: the stage goes before the container does. A stage built in a scene
// without a PlayerContainer is refused with std::logic_error: there is no squad to place.
class StagePlaces : public engine::Component {
 public:
  struct Wiring {
    std::vector<engine::SceneObject*> places;  // objects of the stage
  };

  explicit StagePlaces(Wiring wiring) : places(std::move(wiring.places)) {}

 protected:
  void Awake() override;

 private:
  std::vector<engine::SceneObject*> places;
};
