#include "engine/audio/SynthLoop.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr double kMaxLoopSeconds = 600.0;

void AddNote(const SynthInstrument& instrument, const SynthNote& note, double framesPerBeat,
             std::vector<float>& out) {
  const std::size_t size = out.size();
  const double rate = kAudioSampleRate;
  const float held = float(double(note.lengthBeats) * framesPerBeat / rate);
  const auto frames =
      static_cast<std::size_t>(std::ceil(double(instrument.envelope.Length(held)) * rate));
  const double first = std::round(double(note.startBeat) * framesPerBeat);
  auto at = static_cast<std::size_t>(std::fmod(first, double(size)) + (first < 0 ? size : 0));
  // The phase is counted in double precision, so a long note keeps its pitch.
  const double step = note.frequencyHz / rate;
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float level = instrument.envelope.Level(float(double(i) / rate), held);
    out[at] += WaveSample(instrument.waveform, float(phase)) * level * note.velocity;
    phase += step;
    phase -= std::floor(phase);
    if (++at == size) at = 0;
  }
}

// A one-pole (RC) low-pass over a loop: a first pass round the loop warms the filter up with
// the loop's own end, so the second, kept pass joins its end to its start without a step.
void LowPass(float cornerHz, std::vector<float>& samples) {
  if (!(cornerHz > 0.f) || samples.empty()) return;
  const double x = 2.0 * 3.14159265358979 * double(cornerHz) / kAudioSampleRate;
  const auto coefficient = float(x / (1.0 + x));
  float state = 0.f;
  for (float sample : samples) state += coefficient * (sample - state);
  for (float& sample : samples) {
    state += coefficient * (sample - state);
    sample = state;
  }
}

}  // namespace

AudioClip RenderLoop(const SynthLoop& loop) {
  if (!(loop.tempo > 0.f) || !(loop.lengthBeats > 0.f))
    throw std::invalid_argument("SynthLoop:: (" + loop.name +
                                ") needs a tempo and a length above 0");
  const double framesPerBeat = 60.0 / double(loop.tempo) * kAudioSampleRate;
  const double frames = std::round(double(loop.lengthBeats) * framesPerBeat);
  if (frames > kMaxLoopSeconds * kAudioSampleRate || frames < 1.0)
    throw std::invalid_argument("SynthLoop:: (" + loop.name +
                                ") must last between one sample and ten minutes");

  AudioClip clip{loop.name, std::vector<float>(std::size_t(frames), 0.f)};
  std::vector<float> part(clip.samples.size());
  for (const SynthPart& p : loop.parts) {
    std::fill(part.begin(), part.end(), 0.f);
    for (const SynthNote& note : p.notes) AddNote(p.instrument, note, framesPerBeat, part);
    LowPass(p.instrument.lowPassHz, part);
    for (std::size_t i = 0; i < part.size(); ++i) clip.samples[i] += part[i] * p.instrument.gain;
  }
  for (float& sample : clip.samples) sample = std::fmax(-1.f, std::fmin(1.f, sample));
  return clip;
}

}  // namespace engine
