#pragma once

#include <vector>

namespace engine {

class MeshRenderer;
class ParticleSystem;
class TextLabel;
class TrailRenderer;

// What there is to draw this frame: every mesh renderer, text label, particle system and trail
// that is enabled on an object active in the hierarchy. The components list and unlist
// themselves on enable and disable; the order of the lists carries no meaning (removal swaps
// the last entry in).
class RenderWorld {
 public:
  static const std::vector<MeshRenderer*>& MeshRenderers();
  static const std::vector<TextLabel*>& TextLabels();
  static const std::vector<ParticleSystem*>& ParticleSystems();
  static const std::vector<TrailRenderer*>& Trails();

  // Components only.
  static void Add(MeshRenderer& renderer);
  static void Remove(MeshRenderer& renderer);
  static void Add(TextLabel& label);
  static void Remove(TextLabel& label);
  static void Add(ParticleSystem& system);
  static void Remove(ParticleSystem& system);
  static void Add(TrailRenderer& trail);
  static void Remove(TrailRenderer& trail);
};

}  // namespace engine
