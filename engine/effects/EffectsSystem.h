#pragma once

namespace engine {

// Advances every particle system and trail that RenderWorld lists, once per frame in the
// frame systems. The effects call Start when they are enabled; the hook is added once per
// process and outlives resets.
class EffectsSystem {
 public:
  static void Start();
};

}  // namespace engine
