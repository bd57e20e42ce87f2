#pragma once

namespace engine {

// Advances every particle system and trail that RenderWorld lists, and every floating text, once
// per frame in the effects slot, after animation has posed the objects they follow. The effects
// call Start when they are enabled; the hook is added once per process and outlives resets.
class EffectsSystem {
 public:
  static void Start();
};

}  // namespace engine
