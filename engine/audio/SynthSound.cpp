/*
 * Turns a layered description of a short sound into samples. RenderSound checks the layers, sizes
 * the clip from the latest layer end, lets AddLayer add each layer in turn and clamps the sum
 * last. A layer is built in a scratch buffer first, because its filter must work on that layer
 * alone and not on what is already mixed. The noise state lives within one AddLayer call, so no
 * randomness carries over between layers or sounds.
 */
#include "engine/audio/SynthSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kMaxSoundSeconds = 10.f;

// White noise in [-1, 1) from a 32-bit xorshift of the layer's own.
class Noise {
 public:
  // A xorshift state of 0 would stay 0 for good, so seed 0 becomes 1.
  explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 1u : seed) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and the largest, 16777215,
    // stays just below 1.
    return float(_state >> 8) * (2.f / 16777216.f) - 1.f;
  }

 private:
  std::uint32_t _state;
};

float LayerSeconds(const SynthLayer& layer) {
  return layer.start + layer.envelope.Length(layer.held);
}

// Adds the layer into `out` from its start; `scratch` is its own samples before the filter.
void AddLayer(const SynthLayer& layer, std::uint32_t seed, std::vector<float>& scratch,
              std::vector<float>& out) {
  const double rate = kAudioSampleRate;
  const auto first = static_cast<std::size_t>(std::round(double(layer.start) * rate));
  if (first >= out.size()) return;
  // The clip's length is rounded and this one is rounded up, so the layer may come out a frame too
  // long for the clip; the minimum keeps the writes inside it.
  const std::size_t frames = std::min(
      out.size() - first,
      static_cast<std::size_t>(std::ceil(double(layer.envelope.Length(layer.held)) * rate)));
  scratch.assign(frames, 0.f);
  Noise noise(seed);
  const double glideTo = layer.endFrequencyHz > 0.0 ? layer.endFrequencyHz : layer.frequencyHz;
  // At least one frame, so a hold of 0 does not divide by zero below; the glide is then complete
  // from the second frame.
  const double heldFrames = std::max(1.0, double(layer.held) * rate);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float level = layer.envelope.Level(float(double(i) / rate), layer.held);
    const float tone = layer.noise < 1.f ? WaveSample(layer.waveform, float(phase)) : 0.f;
    const float hiss = layer.noise > 0.f ? noise.Next() : 0.f;
    scratch[i] = (tone * (1.f - layer.noise) + hiss * layer.noise) * level;
    const double along = std::min(1.0, double(i) / heldFrames);
    // Adding up the current frequency keeps the wave unbroken while the pitch moves. A glide from
    // 400 to 200 Hz steps at 300 Hz halfway through the hold.
    phase += (layer.frequencyHz + (glideTo - layer.frequencyHz) * along) / rate;
    phase -= std::floor(phase);
  }
  if (layer.lowPassHz > 0.f) {
    const double x = 2.0 * 3.14159265358979 * double(layer.lowPassHz) / rate;
    const auto coefficient = float(x / (1.0 + x));
    // Starts from silence, with no warm-up pass, as a one-shot has no end to join to its start.
    float state = 0.f;
    for (float& sample : scratch) {
      state += coefficient * (sample - state);
      sample = state;
    }
  }
  for (std::size_t i = 0; i < frames; ++i) out[first + i] += scratch[i] * layer.gain;
}

}  // namespace

float SoundSeconds(const SynthSound& sound) {
  float seconds = 0.f;
  for (const SynthLayer& layer : sound.layers) seconds = std::max(seconds, LayerSeconds(layer));
  return seconds;
}

AudioClip RenderSound(const SynthSound& sound) {
  if (sound.layers.empty())
    throw std::invalid_argument("SynthSound:: (" + sound.name + ") needs at least one layer");
  // The negated comparisons refuse NaN as well as negative values.
  for (const SynthLayer& layer : sound.layers)
    if (!(layer.start >= 0.f) || !(layer.held >= 0.f))
      throw std::invalid_argument("SynthSound:: (" + sound.name +
                                  ") has a layer with a negative start or hold");
  const float seconds = SoundSeconds(sound);
  if (!(seconds <= kMaxSoundSeconds))
    throw std::invalid_argument("SynthSound:: (" + sound.name + ") must last at most ten seconds");
  // To the nearest frame: the seconds are a sum of floats, a hair off the length meant.
  const auto frames = std::max<std::size_t>(
      1, static_cast<std::size_t>(std::round(double(seconds) * kAudioSampleRate)));
  AudioClip clip{sound.name, std::vector<float>(frames, 0.f)};
  std::vector<float> scratch;
  // The seed depends on the layer's position, so reordering layers changes their noise. The odd
  // multiplier gives different positions different seeds.
  for (std::size_t l = 0; l < sound.layers.size(); ++l)
    AddLayer(sound.layers[l], 0x9E3779B9u * std::uint32_t(l + 1), scratch, clip.samples);
  for (float& sample : clip.samples) sample = std::fmax(-1.f, std::fmin(1.f, sample));
  return clip;
}

}  // namespace engine
