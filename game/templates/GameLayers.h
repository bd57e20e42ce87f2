#pragma once

#include "engine/physics/LayerMask.h"

// The physics layers the game puts its objects on, and which of them meet. Everything else
// stays on the default layer (the track's ground and walls).
//
// The joints' trigger volumes, not the enemies' bones, decide what a running body does to a
// row: so bodies and bones never meet, and the triggers ignore the bones too (an idle row's
// bones stand inside its joints). Bones do not meet bones: a ragdoll's limbs would fight
// their links, and fallen neighbours lie across each other.
struct GameLayers {
  static constexpr int kBody = 8;      // a body's root and its models: what merging picks
  static constexpr int kEnemy = 9;     // the bones of enemy ragdolls
  static constexpr int kTrigger = 10;  // gate entrances and joints

  // Names the layers ("Body", "Enemy", "Trigger") and sets the collision matrix. Once per host
  // run, before anything is built; layer names and the matrix are reset with the engine's
  // static services.
  static void Install();

  // What merging's pick ray may hit: the bodies only.
  static constexpr engine::LayerMask PickMask() { return engine::LayerMask::FromLayer(kBody); }
};
