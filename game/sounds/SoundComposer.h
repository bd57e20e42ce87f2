#pragma once

#include <string>

#include "engine/audio/SynthSound.h"
#include "game/content/SoundsDef.h"

// Writes a sound of sounds.json out as the synthesiser's layers, its volume over each layer's
// gain.
engine::SynthSound ComposeSound(std::string name, const SoundDef& sound);
