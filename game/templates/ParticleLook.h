#pragma once

#include "engine/effects/ParticleSystem.h"
#include "game/content/EffectLookDef.h"

// The engine's particle settings for an effect's look. Particles fade out and shrink over
// their life and are emitted in every direction; the buffer is sized for what the look emits.

// Played once: look.count particles at once.
engine::ParticleSystemDesc BurstOf(const EffectLookDef& look);
// Played until stopped: look.count particles a second.
engine::ParticleSystemDesc StreamOf(const EffectLookDef& look);
