#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

// How one part of a loop sounds: a waveform shaped by an envelope, then softened by a one-pole
// low-pass filter.
struct SynthInstrument {
  Waveform waveform = Waveform::Sine;
  Envelope envelope;
  float lowPassHz = 0.f;  // corner frequency; 0 leaves the sound unfiltered
  float gain = 1.f;       // the part's level in the mix
};

// One note, placed in beats from the loop's start.
struct SynthNote {
  float startBeat = 0.f;
  float lengthBeats = 1.f;  // how long it is held; the release follows
  double frequencyHz = 440.0;
  float velocity = 1.f;  // [0, 1]
};

struct SynthPart {
  SynthInstrument instrument;
  std::vector<SynthNote> notes;
};

// A loop of music written out note by note: the sequencer's input.
struct SynthLoop {
  std::string name;
  float tempo = 120.f;       // beats per minute, > 0
  float lengthBeats = 16.f;  // > 0
  std::vector<SynthPart> parts;
};

// Renders the loop to a mono clip exactly lengthBeats long. It loops without a seam: what
// sounds past the end (a late note, a release, the filters' memory) continues at the start.
// The same loop gives the same samples to the bit. Throws std::invalid_argument for a tempo
// or length that is not above 0 or a loop longer than ten minutes.
AudioClip RenderLoop(const SynthLoop& loop);

}  // namespace engine
