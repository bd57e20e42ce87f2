#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One burst of the emission: `count` particles at `time` seconds into each cycle, repeated
// `cycles` times `interval` seconds apart.
struct ParticleBurst {
  float time = 0.f;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleShape {
  Cone,    // along the object's +Z, spread up to coneAngle, from a disc of `radius`
  Sphere,  // every direction, from inside a ball of `radius`
};

enum class ParticleSpace {
  World,  // particles stay where they were emitted when the object moves
  Local,  // particles move with the object; positions are relative to it
};

struct ParticleSystemDesc {
  float duration = 1.f;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = false;
  float startDelay = 0.f;                              // seconds before the first cycle
  glm::vec2 startLifetime{1.f, 1.f};                   // seconds, drawn in [x, y] per particle
  glm::vec2 startSpeed{5.f, 5.f};                      // world units per second
  glm::vec2 startSize{0.2f, 0.2f};                     // world units
  std::vector<glm::vec4> startColors{glm::vec4(1.f)};  // each particle takes one at random
  float gravityModifier = 0.f;                         // multiples of 9.81 units/s^2 downwards
  float rateOverTime = 10.f;                           // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;  // emission beyond this is dropped
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25.f;  // degrees
  float radius = 0.f;      // world units
  ParticleSpace space = ParticleSpace::World;
  // Over each particle's life, from birth to death: factors on its start colour and size.
  glm::vec4 colorOverLifeStart{1.f};
  glm::vec4 colorOverLifeEnd{1.f};
  float sizeOverLifeStart = 1.f;
  float sizeOverLifeEnd = 1.f;
  // The effect's own generator starts here; 0 draws the start from the shared generator at
  // creation. Effects added for looks alone take a fixed one, so adding them leaves the
  // game's own sequence as it was.
  std::uint32_t seed = 0;
};

// A particle effect simulated on the CPU (confetti, fever sparks, level-up flashes) and drawn
// by the renderer from Particles(). Its particle buffer is reserved at creation for
// maxParticles, so steady play allocates nothing. The description is checked when the
// component is made: std::invalid_argument names the field that is wrong.
//
// Play starts a cycle (again from the start, when stopped or finished); Stop ends emission
// and lets the particles present live out their lifetimes; Clear removes every particle.
// A disabled effect or one on an inactive object is frozen until enabled again.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    glm::vec3 position{0.f};  // world, or relative to the object in ParticleSpace::Local
    glm::vec3 velocity{0.f};
    glm::vec4 startColor{1.f};
    glm::vec4 color{1.f};  // now, after colour over life
    float startSize = 0.f;
    float size = 0.f;  // now, after size over life
    float age = 0.f;   // seconds
    float lifetime = 1.f;
  };

  static constexpr float kGravity = 9.81f;

  explicit ParticleSystem(ParticleSystemDesc desc = {});

  const ParticleSystemDesc& Desc() const { return _desc; }

  void Play();
  void Stop();
  void Clear();
  void Emit(int count);  // at once, playing or not

  // Played and not stopped, until a finished one-shot has no particle left.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Order carries no meaning: a dying particle's slot is taken by the last one.
  std::span<const Particle> Particles() const { return _particles; }
  float CycleTime() const { return _cycleTime; }  // seconds into the current cycle

  // One step of dt seconds: age and move the particles, then emit what is due. The effects
  // frame system calls it for every enabled system.
  void Simulate(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EmitBetween(float from, float to);
  void EmitOne();
  float NextFloat();  // [0, 1)
  float Between(glm::vec2 range) { return range.x + (range.y - range.x) * NextFloat(); }

  ParticleSystemDesc _desc;
  std::vector<Particle> _particles;
  std::vector<int> _burstCyclesDone;  // per burst, in the current cycle
  std::uint32_t _random;
  float _delayLeft = 0.f;
  float _cycleTime = 0.f;
  float _rateCarry = 0.f;  // fraction of a particle owed by the rate
  bool _playing = false;
  bool _emitting = false;
};

}  // namespace engine
