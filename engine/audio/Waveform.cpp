#include "engine/audio/Waveform.h"

namespace engine {
namespace {

// sin(2 pi phase). The phase is folded to a quarter wave either side of 0, where a Taylor
// polynomial of degree 7 is within 2e-4 of the true value: far below what a quiet loop shows.
float Sine(float phase) {
  float x = phase;
  if (phase >= 0.75f)
    x = phase - 1.f;
  else if (phase >= 0.25f)
    x = 0.5f - phase;
  const float t = x * 6.28318530718f;
  const float t2 = t * t;
  return t * (1.f - t2 / 6.f * (1.f - t2 / 20.f * (1.f - t2 / 42.f)));
}

}  // namespace

float WaveSample(Waveform waveform, float phase) {
  switch (waveform) {
    case Waveform::Sine:
      return Sine(phase);
    case Waveform::Triangle:
      if (phase < 0.25f) return 4.f * phase;
      if (phase < 0.75f) return 2.f - 4.f * phase;
      return 4.f * phase - 4.f;
    case Waveform::Square:
      return phase < 0.5f ? 1.f : -1.f;
    case Waveform::Saw:
      return phase < 0.5f ? 2.f * phase : 2.f * phase - 2.f;
  }
  return 0.f;
}

}  // namespace engine
