/*
 * Checks that a loop described by notes, envelopes and waveforms renders to repeatable samples,
 * carries notes over its end to its start, and is refused when its timing cannot be rendered. The
 * rendering tests build a SynthLoop, pass it to RenderLoop and inspect the clip that comes back.
 * The last two call the envelope, the waveforms and the pitch table's function directly, so an
 * error there shows up apart from the mixing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/Envelope.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/SynthLoop.h"
#include "engine/audio/Waveform.h"

namespace {

using engine::kAudioSampleRate;
using engine::SynthLoop;
using engine::Waveform;

SynthLoop Chords() {
  SynthLoop loop{.name = "chords", .tempo = 120.f, .lengthBeats = 4.f};
  engine::SynthPart pad{.instrument = {.waveform = Waveform::Triangle,
                                       .envelope = {0.05f, 0.2f, 0.6f, 0.4f},
                                       .lowPassHz = 800.f,
                                       .gain = 0.3f}};
  for (int note : {57, 60, 64}) pad.notes.push_back({0.f, 4.f, engine::NoteFrequency(note), 0.8f});
  engine::SynthPart bell{.instrument = {.waveform = Waveform::Sine, .gain = 0.2f}};
  for (int beat = 0; beat < 4; ++beat)
    bell.notes.push_back({float(beat), 0.5f, engine::NoteFrequency(69 + 3 * beat), 1.f});
  // The bell has to stay at index 1, where the repeatability test changes its third note.
  loop.parts = {pad, bell};
  return loop;
}

TEST(SynthLoopTest, TheSameLoopGivesTheSameSamplesToTheBit) {
  const engine::AudioClip first = engine::RenderLoop(Chords());
  const engine::AudioClip second = engine::RenderLoop(Chords());
  ASSERT_EQ(first.samples.size(), std::size_t(2 * kAudioSampleRate)) << "4 beats at 120 bpm";
  // Compared without tolerance, so state left over from the first rendering would fail here.
  EXPECT_EQ(first.samples, second.samples);
  EXPECT_EQ(first.name, "chords");

  float peak = 0.f;
  for (float s : first.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.05f) << "it sounds";
  EXPECT_LE(peak, 1.f);

  SynthLoop other = Chords();
  other.parts[1].notes[2].frequencyHz = engine::NoteFrequency(70);
  EXPECT_NE(engine::RenderLoop(other).samples, first.samples) << "a parameter is heard";
}

TEST(SynthLoopTest, WhatSoundsPastTheEndGoesOnAtTheStart) {
  // A plain 100 Hz sine held for 1 s from 1.5 s into a 2 s loop: its second half sounds over
  // the loop's first half second, as if the clip were played twice in a row.
  SynthLoop loop{.name = "wrap", .tempo = 60.f, .lengthBeats = 2.f};
  // Full level for as long as the note is held, so the output can be compared with the bare sine.
  // At 60 bpm beats and seconds are the same number.
  const engine::Envelope flat{0.f, 0.f, 1.f, 0.f};
  loop.parts = {{.instrument = {.waveform = Waveform::Sine, .envelope = flat},
                 .notes = {{1.5f, 1.f, 100.0, 1.f}}}};
  const std::vector<float>& s = engine::RenderLoop(loop).samples;
  const std::size_t start = 3 * kAudioSampleRate / 2;
  EXPECT_EQ(s[start - 1], 0.f);
  EXPECT_EQ(s[kAudioSampleRate / 2], 0.f) << "the note is over by then";
  const auto expected = [](std::size_t sinceStart) {
    const double turns = 100.0 * double(sinceStart) / kAudioSampleRate;
    return engine::WaveSample(Waveform::Sine, float(turns - std::floor(turns)));
  };
  for (std::size_t i : {start + 7, s.size() - 1, std::size_t(0), std::size_t(1), std::size_t(33),
                        std::size_t(kAudioSampleRate / 2 - 1)}) {
    // Frames before the start belong to the wrapped half: frame 0 is 0.5 s into the note, which is
    // 50 whole turns, so the sine is at phase 0 again.
    const std::size_t sinceStart = i >= start ? i - start : i + s.size() - start;
    EXPECT_NEAR(s[i], expected(sinceStart), 1e-4f) << "frame " << i;
  }
}

TEST(SynthLoopTest, LoopsThatCannotBeRenderedAreRefused) {
  // The last loop's tempo and length are both positive, but 100 beats at 1 bpm would last 6000 s.
  for (SynthLoop bad : {SynthLoop{.tempo = 0.f}, SynthLoop{.lengthBeats = -1.f},
                        SynthLoop{.tempo = 1.f, .lengthBeats = 100.f}})
    EXPECT_THROW(engine::RenderLoop(bad), std::invalid_argument);
}

TEST(SynthLoopTest, EnvelopesRiseDecayHoldAndRelease) {
  const engine::Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  struct Case {
    float t, held, level;
  };
  // With the note held for 1 s, t 0.2 is halfway down the decay (0.75) and t 1.2 halfway through
  // the release (0.25). Let go at 0.05, still in the attack, the level falls from the 0.5 reached
  // by then: 0.1 s later it is 0.5 * (1 - 0.1 / 0.4) = 0.375.
  const Case cases[] = {{-0.1f, 1.f, 0.f},  {0.f, 1.f, 0.f},        {0.05f, 1.f, 0.5f},
                        {0.2f, 1.f, 0.75f}, {0.5f, 1.f, 0.5f},      {1.2f, 1.f, 0.25f},
                        {1.4f, 1.f, 0.f},   {0.15f, 0.05f, 0.375f}, {0.25f, 0.05f, 0.25f},
                        {0.46f, 0.05f, 0.f}};
  for (const Case& c : cases)
    EXPECT_NEAR(e.Level(c.t, c.held), c.level, 1e-5f) << "t " << c.t << ", held " << c.held;
  EXPECT_FLOAT_EQ(e.Length(1.f), 1.4f);
}

TEST(SynthLoopTest, WavesAndPitchesAreTheTextbookOnes) {
  for (float phase = 0.f; phase < 1.f; phase += 1.f / 64.f)
    EXPECT_NEAR(engine::WaveSample(Waveform::Sine, phase), std::sin(phase * 2.0 * M_PI), 2e-4)
        << "phase " << phase;
  struct Case {
    Waveform wave;
    float phase, value;
  };
  // No phase sits on a jump of the square or the saw, where rounding could pick either side.
  const Case cases[] = {{Waveform::Triangle, 0.25f, 1.f},  {Waveform::Triangle, 0.5f, 0.f},
                        {Waveform::Triangle, 0.75f, -1.f}, {Waveform::Square, 0.1f, 1.f},
                        {Waveform::Square, 0.6f, -1.f},    {Waveform::Saw, 0.25f, 0.5f},
                        {Waveform::Saw, 0.75f, -0.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(engine::WaveSample(c.wave, c.phase), c.value);

  // Octaves of 440 Hz have to be exact; the loop below allows a relative error of 1e-9.
  EXPECT_EQ(engine::NoteFrequency(69), 440.0);
  EXPECT_EQ(engine::NoteFrequency(57), 220.0);
  EXPECT_EQ(engine::NoteFrequency(81), 880.0);
  EXPECT_EQ(engine::NoteFrequency(93), 1760.0);
  for (int note : {0, 21, 48, 60, 68, 70, 81, 127})
    EXPECT_NEAR(engine::NoteFrequency(note), 440.0 * std::pow(2.0, (note - 69) / 12.0),
                1e-9 * engine::NoteFrequency(note))
        << "note " << note;
}

}  // namespace
