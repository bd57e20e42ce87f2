#pragma once

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw };

// One period of the waveform at `phase` in [0, 1), as a value in [-1, 1]; every wave starts
// at 0 or rises through it at phase 0. Plain arithmetic (the sine is a polynomial, not the
// platform's library), so a synthesised sound is the same to the bit wherever it is made.
float WaveSample(Waveform waveform, float phase);

}  // namespace engine
