/*
 * Translates an effect's look into particle settings: Common fills in what both kinds share, then
 * BurstOf or StreamOf adds when particles are emitted and how many may live.
 */
#include "game/templates/ParticleLook.h"

#include <cmath>

namespace {

// A look speed of 2 gives start speeds from 1.4 to 2.
constexpr float kSpread = 0.7f;  // the smallest start value, as a share of the look's

engine::ParticleSystemDesc Common(const EffectLookDef& look) {
  return {.startLifetime = {look.lifetime * kSpread, look.lifetime},
          .startSpeed = {look.speed * kSpread, look.speed},
          .startSize = {look.size * kSpread, look.size},
          .startColors = look.colors,
          .shape = engine::ParticleShape::Sphere,
          .radius = 0.2f,
          .colorOverLifeEnd = {1.f, 1.f, 1.f, 0.f},
          .sizeOverLifeEnd = 0.3f};
}

}  // namespace

engine::ParticleSystemDesc BurstOf(const EffectLookDef& look, std::uint32_t seed) {
  engine::ParticleSystemDesc desc = Common(look);
  desc.seed = seed;
  desc.duration = look.lifetime;
  desc.rateOverTime = 0.f;
  desc.bursts = {{.time = 0.f, .count = look.count}};
  // The single burst at time 0 is all that is emitted, so its count is enough.
  desc.maxParticles = look.count;
  return desc;
}

engine::ParticleSystemDesc StreamOf(const EffectLookDef& look) {
  engine::ParticleSystemDesc desc = Common(look);
  desc.looping = true;
  desc.rateOverTime = static_cast<float>(look.count);
  // Those alive at once, with one to spare for rounding.
  desc.maxParticles = static_cast<int>(std::ceil(look.count * look.lifetime)) + 1;
  return desc;
}
