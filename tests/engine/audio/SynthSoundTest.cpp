/*
 * Renders small layered sounds to samples and measures the result instead of comparing it with
 * stored audio. Pitch is read from the number of sign changes in a span, and noise and filtering
 * from the mean step between neighbouring samples. Spans are given in seconds and turned into
 * sample indices at the engine's rate, so one sample is one frame. The last test checks that
 * sounds with impossible layers throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/audio/SynthSound.h"

namespace {

using engine::kAudioSampleRate;
using engine::SynthLayer;
using engine::SynthSound;
using engine::Waveform;

// The last value is the release, so with 0 here a layer falls silent as soon as its hold ends.
constexpr engine::Envelope kFlat{0.f, 0.f, 1.f, 0.f};

// Rounds because a product such as 0.35 times the rate may land just below a whole frame, and a
// plain cast would then drop one.
std::size_t Frame(double seconds) { return std::size_t(std::round(seconds * kAudioSampleRate)); }

// Sign changes of the samples in [from, to): twice the pitch times the span, for a tone.
int Crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int count = 0;
  // Begins one past from, so that no step reaches back outside the span; a sample of exactly 0
  // counts as positive.
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0.f) != (s[i] < 0.f)) ++count;
  return count;
}

// How rough the samples are: the mean step between neighbours.
double Roughness(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from + 1; i < to; ++i) sum += std::fabs(s[i] - s[i - 1]);
  // A span of n samples has n - 1 steps, so it must hold at least two samples.
  return sum / double(to - from - 1);
}

TEST(SynthSoundTest, LayersSoundFromTheirStartForTheirHoldAndRelease) {
  const SynthSound sound{
      "two notes",
      {{.frequencyHz = 500.0, .envelope = kFlat, .held = 0.1f, .gain = 0.5f},
       {.frequencyHz = 1000.0, .envelope = {0.f, 0.f, 1.f, 0.05f}, .start = 0.2f, .held = 0.1f}}};
  // The second layer ends last: 0.2 start + 0.1 hold + 0.05 release = 0.35 s.
  EXPECT_FLOAT_EQ(engine::SoundSeconds(sound), 0.35f);
  const engine::AudioClip clip = engine::RenderSound(sound);
  const std::vector<float>& s = clip.samples;
  ASSERT_EQ(s.size(), Frame(0.35));
  EXPECT_EQ(clip.name, "two notes");
  EXPECT_NEAR(Crossings(s, 0, Frame(0.1)), 100, 2) << "500 Hz for 0.1 s";
  for (std::size_t i = Frame(0.1) + 1; i < Frame(0.2); ++i) ASSERT_EQ(s[i], 0.f) << "frame " << i;
  EXPECT_NEAR(Crossings(s, Frame(0.2), Frame(0.3)), 200, 2) << "1000 Hz from 0.2 s";
  // The 12 fits a rate of 48000: a 1000 Hz period is then 48 frames, with its first peak a quarter
  // of that in.
  EXPECT_NEAR(std::fabs(s[Frame(0.2) + 12]), 1.f, 1e-3f) << "a quarter period in, at its gain";
  EXPECT_LT(std::fabs(s[Frame(0.345)]), 0.15f) << "its release fades it out";
  EXPECT_EQ(engine::RenderSound(sound).samples, s) << "the same sound to the bit";
}

TEST(SynthSoundTest, APitchGlidesToItsEndWhileHeldThenHolds) {
  const SynthSound rising{
      "rise", {{.frequencyHz = 200.0, .endFrequencyHz = 800.0, .envelope = kFlat, .held = 1.f}}};
  const std::vector<float> s = engine::RenderSound(rising).samples;
  // A straight glide climbs 60 Hz in each tenth of a second: 200 to 260 averages 230 Hz, or 46
  // crossings, and 740 to 800 averages 770 Hz, or 154.
  EXPECT_NEAR(Crossings(s, 0, Frame(0.1)), 2 * 0.1 * 230, 4) << "about 230 Hz on average";
  EXPECT_NEAR(Crossings(s, Frame(0.9), Frame(1.0)), 2 * 0.1 * 770, 4) << "about 770 Hz";

  SynthSound falling = rising;
  falling.layers[0].endFrequencyHz = 50.0;
  const std::vector<float> f = engine::RenderSound(falling).samples;
  EXPECT_LT(Crossings(f, Frame(0.9), Frame(1.0)), Crossings(f, 0, Frame(0.1)));
}

TEST(SynthSoundTest, NoiseIsMixedInByItsShareAndTheLowPassSoftensIt) {
  const SynthLayer hiss{.noise = 1.f, .envelope = kFlat, .held = 0.2f};
  const std::vector<float> noise = engine::RenderSound({"hiss", {hiss}}).samples;
  SynthLayer muffled = hiss;
  muffled.lowPassHz = 300.f;
  const std::vector<float> soft = engine::RenderSound({"muffled", {muffled}}).samples;
  SynthLayer half = hiss;
  half.noise = 0.5f;
  const std::vector<float> mixed = engine::RenderSound({"half", {half}}).samples;
  const std::size_t end = Frame(0.2);

  double mean = 0.0;
  for (std::size_t i = 0; i < end; ++i) mean += noise[i];
  EXPECT_NEAR(mean / double(end), 0.0, 0.02) << "white noise centres on 0";
  EXPECT_GT(Roughness(noise, 0, end), 0.5) << "white noise jumps from sample to sample";
  EXPECT_LT(Roughness(soft, 0, end), 0.1 * Roughness(noise, 0, end));
  EXPECT_GT(Roughness(mixed, 0, end), 0.3 * Roughness(noise, 0, end));
  EXPECT_LT(Roughness(mixed, 0, end), 0.7 * Roughness(noise, 0, end)) << "half of it a sine";

  // Each layer has its own noise: two at once do not sound as one layer twice as loud.
  const std::vector<float> two = engine::RenderSound({"two", {hiss, hiss}}).samples;
  // The doubled layer is clamped like the mix before comparing; otherwise clipping alone would
  // make the two differ.
  bool differs = false;
  for (std::size_t i = 0; i < end && !differs; ++i)
    differs = std::fabs(two[i] - std::fmax(-1.f, std::fmin(1.f, 2.f * noise[i]))) > 1e-6f;
  EXPECT_TRUE(differs);
  for (float sample : two) ASSERT_LE(std::fabs(sample), 1.f) << "the sum is clamped";
}

TEST(SynthSoundTest, ASoundItCannotMakeIsRefused) {
  struct Case {
    const char* name;
    SynthSound sound;
  };
  const Case cases[] = {
      {"no layer", {"empty", {}}},
      {"negative start", {"early", {{.start = -0.1f}}}},
      {"negative hold", {"backwards", {{.held = -1.f}}}},
      {"too long", {"drone", {{.start = 9.f, .held = 1.5f}}}},
  };
  for (const Case& c : cases)
    EXPECT_THROW(engine::RenderSound(c.sound), std::invalid_argument) << c.name;
}

}  // namespace
