/*
 * Runs a particle effect on the CPU: Simulate ages and moves the live particles, then advances the
 * emission clock and adds what is due. Due particles go from EmitBetween through Emit to EmitOne,
 * which draws the random start values and drops the particle when the buffer is full. Play resets
 * the clock state that Simulate and EmitBetween advance. All draws share one generator state, so
 * changing their order changes what a fixed seed produces.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

void Require(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(std::string("ParticleSystem:: ") + what);
}

void Validate(const ParticleSystemDesc& d) {
  // A looping effect with no duration would never use up its step, and the loop in Simulate would
  // not end.
  Require(d.duration > 0.f, "duration must be more than 0 seconds");
  Require(d.startDelay >= 0.f, "startDelay must not be negative");
  Require(d.startLifetime.x > 0.f && d.startLifetime.x <= d.startLifetime.y,
          "startLifetime must be a range [min, max] with 0 < min <= max");
  Require(d.startSpeed.x <= d.startSpeed.y, "startSpeed must be a range [min, max]");
  Require(d.startSize.x >= 0.f && d.startSize.x <= d.startSize.y,
          "startSize must be a range [min, max] with 0 <= min <= max");
  Require(!d.startColors.empty(), "startColors must hold at least one colour");
  Require(d.rateOverTime >= 0.f, "rateOverTime must not be negative");
  Require(d.maxParticles > 0, "maxParticles must be more than 0");
  Require(d.coneAngle >= 0.f && d.coneAngle <= 180.f, "coneAngle must be in [0, 180] degrees");
  Require(d.radius >= 0.f, "radius must not be negative");
  for (const auto& b : d.bursts)
    Require(b.time >= 0.f && b.count >= 0 && b.cycles >= 1 && b.interval >= 0.f,
            "a burst needs time >= 0, count >= 0, cycles >= 1 and interval >= 0");
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDesc desc) : _desc(std::move(desc)) {
  Validate(_desc);
  _particles.reserve(static_cast<std::size_t>(_desc.maxParticles));
  _burstCyclesDone.assign(_desc.bursts.size(), 0);
  // Its own generator, seeded from the shared one: effects stay reproducible under --seed
  // without drawing from the game's sequence every frame.
  _random = (_desc.seed != 0 ? _desc.seed : Random::NextUInt()) | 1u;
}

void ParticleSystem::Awake() {
  if (_desc.playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  EffectsSystem::Start();
  RenderWorld::Add(*this);
}
void ParticleSystem::OnDisable() { RenderWorld::Remove(*this); }

// Particles left from an earlier run stay; only the clock, the owed fraction and the burst counts
// start again.
void ParticleSystem::Play() {
  if (_emitting) return;  // playing on: a running cycle is not restarted
  _playing = true;
  _emitting = true;
  _delayLeft = _desc.startDelay;
  _cycleTime = 0.f;
  _rateCarry = 0.f;
  std::fill(_burstCyclesDone.begin(), _burstCyclesDone.end(), 0);
}

void ParticleSystem::Stop() {
  _playing = false;
  _emitting = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

// The state must never be 0, which xorshift maps to itself; the constructor sets the lowest bit
// for this.
float ParticleSystem::NextFloat() {
  // xorshift32
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The top 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays below
  // 1.
  return static_cast<float>(_random >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::EmitOne() {
  if (ParticleCount() >= _desc.maxParticles) return;
  glm::vec3 direction;
  glm::vec3 position;
  if (_desc.shape == ParticleShape::Sphere) {
    const float z = 2.f * NextFloat() - 1.f;
    const float angle = glm::two_pi<float>() * NextFloat();
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    direction = glm::vec3(ring * std::cos(angle), ring * std::sin(angle), z);
    // The cube root evens out the density: a draw of 0.125 gives half the radius, which encloses
    // an eighth of the volume.
    position = direction * (_desc.radius * std::cbrt(NextFloat()));
  } else {
    const float spread = glm::radians(_desc.coneAngle) * NextFloat();
    const float around = glm::two_pi<float>() * NextFloat();
    const glm::vec2 across(std::cos(around), std::sin(around));
    direction = glm::vec3(across * std::sin(spread), std::cos(spread));
    // Uses the same angle as the direction, so particles lean away from the axis on their own
    // side; the square root fills the disc evenly, 0.25 giving half the radius.
    position = glm::vec3(across * (_desc.radius * std::sqrt(NextFloat())), 0.f);
  }

  Particle p;
  p.lifetime = Between(_desc.startLifetime);
  p.startSize = Between(_desc.startSize);
  p.size = p.startSize * _desc.sizeOverLifeStart;
  // The product can round up to the size itself, so the index is held to the last colour.
  const auto colorIndex =
      std::min(static_cast<std::size_t>(NextFloat() * static_cast<float>(_desc.startColors.size())),
               _desc.startColors.size() - 1);
  p.startColor = _desc.startColors[colorIndex];
  p.color = p.startColor * _desc.colorOverLifeStart;
  const float speed = Between(_desc.startSpeed);
  if (_desc.space == ParticleSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  _particles.push_back(p);
}

void ParticleSystem::EmitBetween(float from, float to) {
  // At 10 particles per second and steps of 0.016 s, 0.16 is owed per step; the seventh reaches
  // 1.12, emits one and carries 0.12.
  _rateCarry += _desc.rateOverTime * (to - from);
  const int due = static_cast<int>(_rateCarry);
  _rateCarry -= static_cast<float>(due);
  Emit(due);
  for (std::size_t i = 0; i < _desc.bursts.size(); ++i) {
    const ParticleBurst& burst = _desc.bursts[i];
    int& done = _burstCyclesDone[i];
    // The count done decides what is due, so a long step catches up: with time 0.5, interval 0.1
    // and 3 cycles, a first step to 0.65 fires the bursts of 0.5 and 0.6.
    while (done < burst.cycles && burst.time + burst.interval * static_cast<float>(done) <= to) {
      Emit(burst.count);
      ++done;
    }
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  glm::vec3 gravity(0.f, -kGravity * _desc.gravityModifier, 0.f);
  // Turned into the object's frame so that it still pulls down in the world when the object is
  // rotated.
  if (_desc.space == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);

  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so i stays put and that one is aged next.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    const float life = p.age / p.lifetime;
    p.color = p.startColor * glm::mix(_desc.colorOverLifeStart, _desc.colorOverLifeEnd, life);
    p.size = p.startSize * glm::mix(_desc.sizeOverLifeStart, _desc.sizeOverLifeEnd, life);
    ++i;
  }

  if (_emitting) {
    // Only the part of the step beyond the delay counts: with 0.03 s of delay left, a step of 0.05
    // s puts 0.02 s into the cycle.
    float remaining = deltaTime;
    const float delay = std::min(_delayLeft, remaining);
    _delayLeft -= delay;
    remaining -= delay;
    while (_delayLeft <= 0.f) {
      // Cut at the cycle's end, the rest goes to the next: duration 1, cycle time 0.9 and a step
      // of 0.3 emit for 0.9 to 1, then for 0 to 0.2.
      const float to = std::min(_cycleTime + remaining, _desc.duration);
      EmitBetween(_cycleTime, to);
      remaining -= to - _cycleTime;
      _cycleTime = to;
      if (_cycleTime < _desc.duration) break;
      if (!_desc.looping) {
        _emitting = false;
        break;
      }
      _cycleTime = 0.f;
      std::fill(_burstCyclesDone.begin(), _burstCyclesDone.end(), 0);
      // A step ending exactly on the boundary leaves the new cycle, with its bursts at time 0, to
      // the next call.
      if (remaining <= 0.f) break;
    }
  }
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
