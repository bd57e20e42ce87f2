#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

// One voice of a short sound: a tone whose pitch may glide, mixed with white noise, shaped by
// an envelope, softened by a one-pole low-pass filter, starting `start` seconds into the sound.
struct SynthLayer {
  Waveform waveform = Waveform::Sine;
  double frequencyHz = 440.0;
  // Where the pitch has glided to (linearly in hertz) when the layer is let go, then holds;
  // 0 keeps frequencyHz throughout.
  double endFrequencyHz = 0.0;
  float noise = 0.f;  // share of white noise in the layer, [0, 1]: 0 a pure tone, 1 pure noise
  Envelope envelope;
  float start = 0.f;      // seconds from the sound's start, >= 0
  float held = 0.1f;      // seconds the layer is held; its release follows
  float lowPassHz = 0.f;  // corner frequency; 0 leaves the layer unfiltered
  float gain = 1.f;       // the layer's level in the sound
};

// A one-shot sound written out as layers: a thud, a click, a fanfare of a few notes.
struct SynthSound {
  std::string name;
  std::vector<SynthLayer> layers;
};

// How long the sound lasts: to the end of its last layer's release. Seconds.
float SoundSeconds(const SynthSound& sound);

// Renders the sound to a mono clip as long as SoundSeconds, clamped to [-1, 1]. Plain arithmetic
// and the sound's own noise generator (seeded per layer, never the game's random source), so the
// same sound gives the same samples to the bit. Throws std::invalid_argument for a sound without
// a layer, a negative start or hold, or one longer than ten seconds.
AudioClip RenderSound(const SynthSound& sound);

}  // namespace engine
