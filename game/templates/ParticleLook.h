#pragma once

#include "engine/effects/ParticleSystem.h"
#include "game/content/EffectLookDef.h"

// The engine's particle settings for an effect's look. Particles fade out and shrink over
// their life and are emitted in every direction; the buffer is sized for what the look emits.

// Played once: look.count particles at once. A `seed` other than 0 starts the effect's own
// generator there (see ParticleSystemDesc::seed): effects added for looks alone take one.
engine::ParticleSystemDesc BurstOf(const EffectLookDef& look, std::uint32_t seed = 0);
// Played until stopped: look.count particles a second.
engine::ParticleSystemDesc StreamOf(const EffectLookDef& look);
