/*
 * Mixes a loop's notes into buffers that are treated as circles, in steps that can be paused
 * between calls. The constructor fixes the clip's length. Each RenderPiece then adds one note to
 * _partSamples or, once the part's notes are used up, filters that buffer, adds it to the clip and
 * clears it for the next part. _part and _note alone mark the place, so the order of the work does
 * not depend on the budget Render is given. TakeClip comes last.
 */
#include "engine/audio/LoopRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr double kMaxLoopSeconds = 600.0;

// Returns the samples written.
std::size_t AddNote(const SynthInstrument& instrument, const SynthNote& note, double framesPerBeat,
                    std::vector<float>& out) {
  const std::size_t size = out.size();
  const double rate = kAudioSampleRate;
  const float held = float(double(note.lengthBeats) * framesPerBeat / rate);
  // At tempo 120 a one-beat note is held 0.5 s; the default release of 0.2 s makes that 0.7 s of
  // frames, rounded up so the tail is not cut.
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
    // Wrapping sample by sample lets a note longer than the loop lie over itself for several
    // turns.
    if (++at == size) at = 0;
  }
  return frames;
}

// A one-pole (RC) low-pass over a loop: a first pass round the loop warms the filter up with
// the loop's own end, so the second, kept pass joins its end to its start without a step.
void LowPass(float cornerHz, std::vector<float>& samples) {
  if (!(cornerHz > 0.f) || samples.empty()) return;
  const double x = 2.0 * 3.14159265358979 * double(cornerHz) / kAudioSampleRate;
  // Between 0 and 1 for any positive corner, so the filter cannot overshoot: x = 1 gives 0.5, half
  // the way to the input at each sample.
  const auto coefficient = float(x / (1.0 + x));
  float state = 0.f;
  for (float sample : samples) state += coefficient * (sample - state);
  for (float& sample : samples) {
    state += coefficient * (sample - state);
    sample = state;
  }
}

}  // namespace

LoopRenderer::LoopRenderer(SynthLoop loop) : _loop(std::move(loop)) {
  // Written as negated comparisons so that NaN is refused too.
  if (!(_loop.tempo > 0.f) || !(_loop.lengthBeats > 0.f))
    throw std::invalid_argument("SynthLoop:: (" + _loop.name +
                                ") needs a tempo and a length above 0");
  _framesPerBeat = 60.0 / double(_loop.tempo) * kAudioSampleRate;
  const double frames = std::round(double(_loop.lengthBeats) * _framesPerBeat);
  if (frames > kMaxLoopSeconds * kAudioSampleRate || frames < 1.0)
    throw std::invalid_argument("SynthLoop:: (" + _loop.name +
                                ") must last between one sample and ten minutes");
  _clip = {_loop.name, std::vector<float>(std::size_t(frames), 0.f)};
  _partSamples.resize(_clip.samples.size());
}

bool LoopRenderer::Render(std::size_t samples) {
  // A budget of 0 still makes progress: the loop goes on until some samples are written or the
  // clip is finished.
  for (std::size_t written = 0; !Finished() && (written == 0 || written < samples);)
    written += RenderPiece();
  return Finished();
}

std::size_t LoopRenderer::RenderPiece() {
  std::vector<float>& mix = _clip.samples;
  std::size_t written = 0;
  if (_part < _loop.parts.size()) {
    const SynthPart& part = _loop.parts[_part];
    if (_note < part.notes.size())
      return AddNote(part.instrument, part.notes[_note++], _framesPerBeat, _partSamples);
    LowPass(part.instrument.lowPassHz, _partSamples);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += _partSamples[i] * part.instrument.gain;
    // AddNote adds to what is there, so the next part must start from silence.
    std::fill(_partSamples.begin(), _partSamples.end(), 0.f);
    _note = 0;
    // A flat cost of three loop lengths, counted whether or not the filter ran.
    written = 3 * mix.size();
    if (++_part < _loop.parts.size()) return written;
  }
  // Clamped only after the last part, since the running sum may pass 1 and come back: 0.8 + 0.7 -
  // 0.6 ends at 0.9.
  for (float& sample : mix) sample = std::fmax(-1.f, std::fmin(1.f, sample));
  _finished = true;
  return written + mix.size();
}

AudioClip LoopRenderer::TakeClip() {
  if (!Finished())
    throw std::logic_error("LoopRenderer:: (" + _loop.name + ") is not finished rendering");
  // Finished() stays true after the move, so a second call would not throw but would return a
  // moved-from clip.
  return std::move(_clip);
}

}  // namespace engine
