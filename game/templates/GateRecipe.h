#pragma once

#include <cstddef>
#include <memory>

#include "game/content/ObstaclesDef.h"
#include "game/content/StageDef.h"

namespace engine {
class DestroyNotifier;
class Material;
class SceneObject;
}  // namespace engine

// Builds the stage's gates. A gate ("Power Gate 3", "Speed Gate 0", ...) stands at its x and
// z on the ground and carries its PowerGate or SpeedGate; under it:
//   "Post Left", "Post Right", "Beam", "Panel"  the frame and a see-through panel filling it,
//                                               in its kind's colour (drawn only);
//   "Label"     its kind's word above the beam, read by the body running at it (+Z);
//   "Entrance"  on the trigger layer: a trigger box of the gate's size standing on the
//               ground, and the GateEntrance, inside the gate's object so that it goes
//               inactive with the gate once the gate has fired.
class GateRecipe {
 public:
  static constexpr float kFrameThickness = 0.12f;  // world units, posts and beam

  explicit GateRecipe(const ObstaclesDef& obstacles);

  // `token`: the stage's lifetime token, which the gate's subscription is registered with.
  void Build(engine::SceneObject& gates, const GateDef& gate, std::size_t index,
             engine::DestroyNotifier& token) const;

 private:
  struct Kind {
    GateLookDef look;
    std::shared_ptr<engine::Material> material;
  };

  Kind _power;
  Kind _speed;
};
