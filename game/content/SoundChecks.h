#pragma once

#include "game/content/ContentFile.h"
#include "game/content/SoundsDef.h"

// What sounds.json must hold beyond its fields' own types and ranges: sounds with at least one
// layer, each lasting at most kMaxSoundSeconds.
void CheckSounds(const SoundsDef& sounds, ContentFile& file);

inline constexpr float kMaxSoundSeconds = 4.f;  // an answer to a touch is short; this bounds memory
