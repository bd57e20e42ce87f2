/*
 * Checks the AudioMixer by rendering clips of constant level, so each output sample shows directly
 * the gains applied to it. Commands given to a voice reach the sound at the next Render, which
 * here plays the device's part, and Update on the game side frees replaced clips and passes on
 * commands held back. Voices must be acquired before use, while one-shots take theirs from a pool
 * of their own. The listener's volume is set through a static call, so it applies to every mixer
 * in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::kAudioSampleRate;

// One value per frame, so the length in frames is also the number of samples.
std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames) {
  return std::make_shared<const AudioClip>(
      AudioClip{"constant", std::vector<float>(frames, value)});
}

class AudioMixerTest : public testsupport::CleanStartTest {
 protected:
  // The left channel of `frames` rendered frames (the right is checked to be the same).
  std::vector<float> Render(std::size_t frames) {
    // Filled with 99, far outside the expected levels, so a sample that Render leaves unwritten
    // shows up.
    std::vector<float> interleaved(frames * 2, 99.f);
    mixer.Render(interleaved.data(), frames);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      left[i] = interleaved[2 * i];
      EXPECT_EQ(interleaved[2 * i + 1], left[i]) << "frame " << i;
    }
    return left;
  }

  AudioMixer mixer;
};

TEST_F(AudioMixerTest, OutputIsTheClipTimesItsVolumeTimesTheListeners) {
  struct Case {
    // What is heard is the product with the clip's 0.5: voice 0.4 and listener 0.5 give 0.1.
    float voice, listener, heard;
  };
  const Case cases[] = {{1.f, 1.f, 0.5f},   {0.5f, 1.f, 0.25f}, {1.f, 0.5f, 0.25f},
                        {0.4f, 0.5f, 0.1f}, {1.f, 0.f, 0.f},    {0.f, 1.f, 0.f}};
  for (const Case& c : cases) {
    // Gives back the voices of the previous case, so the cases don't add up in the mix.
    mixer.Clear();
    engine::AudioListener::SetVolume(c.listener);
    const int voice = mixer.AcquireVoice();
    mixer.SetClip(voice, Constant(0.5f, 4 * kAudioSampleRate));
    mixer.SetVolume(voice, c.voice);
    mixer.Play(voice, true);
    Render(kAudioSampleRate / 10);  // past every volume ramp
    for (float sample : Render(64))
      EXPECT_FLOAT_EQ(sample, c.heard) << "voice " << c.voice << ", listener " << c.listener;
  }
}

TEST_F(AudioMixerTest, VolumeChangesRampInsteadOfJumping) {
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, Constant(1.f, kAudioSampleRate));
  mixer.Play(voice, true);
  // The voice must already be sounding at full level, so that the change has something to ramp
  // down from.
  Render(16);
  mixer.SetVolume(voice, 0.f);
  const std::vector<float> ramp = Render(kAudioSampleRate / 10);
  const auto rampFrames = std::size_t(AudioMixer::kVolumeSmoothingSeconds * kAudioSampleRate);
  // ASSERT stops at the first rising sample instead of reporting thousands.
  for (std::size_t i = 1; i < ramp.size(); ++i) ASSERT_LE(ramp[i], ramp[i - 1]) << "frame " << i;
  EXPECT_NEAR(ramp[rampFrames / 2], 0.5f, 0.01f);
  // The ramp ends exactly on its target, with no small remainder that would go on sounding.
  EXPECT_EQ(ramp[rampFrames], 0.f);

  // Muting the listener ramps the same way.
  mixer.SetVolume(voice, 1.f);
  // Lets the voice climb back to 1 first, so the next ramp shows the listener's change alone.
  Render(kAudioSampleRate / 10);
  engine::AudioListener::SetVolume(0.f);
  // One frame more than the ramp, so that the index rampFrames exists.
  const std::vector<float> mute = Render(rampFrames + 1);
  EXPECT_NEAR(mute[rampFrames / 2], 0.5f, 0.01f);
  EXPECT_EQ(mute[rampFrames], 0.f);
}

TEST_F(AudioMixerTest, FadesAreLinearOverTheirTimeAndALaterOneTakesOverMidway) {
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, Constant(1.f, 2 * kAudioSampleRate));
  mixer.Play(voice, true);
  mixer.FadeTo(voice, 0.f, 0.5f);
  const std::size_t half = kAudioSampleRate / 4;  // halfway through the fade
  const std::vector<float> first = Render(half);
  EXPECT_NEAR(first[0], 1.f, 1e-4f);
  // An eighth of a second into a half-second fade is a quarter of the way: 1 - 0.25 = 0.75.
  EXPECT_NEAR(first[half / 2], 0.75f, 1e-3f);
  EXPECT_NEAR(first[half - 1], 0.5f, 1e-3f);

  // A new fade starts from the level reached, not from the old target. Halfway through its 0.1 s
  // it is at 0.75, and it ends exactly on 1.
  mixer.FadeTo(voice, 1.f, 0.1f);  // from 0.5 back up to 1 in 0.1 s
  const std::vector<float> second = Render(kAudioSampleRate / 5);
  EXPECT_NEAR(second[0], 0.5f, 1e-3f);
  EXPECT_NEAR(second[kAudioSampleRate / 20], 0.75f, 1e-3f);
  EXPECT_EQ(second[kAudioSampleRate / 10], 1.f);
  EXPECT_EQ(second.back(), 1.f);
}

TEST_F(AudioMixerTest, ClipsLoopOrRunOutAndFadesGoOnWhileSilent) {
  const int looping = mixer.AcquireVoice();
  const int once = mixer.AcquireVoice();
  mixer.SetClip(looping, Constant(0.25f, 100));
  mixer.SetClip(once, Constant(0.5f, 100));
  mixer.Play(looping, true);
  mixer.Play(once, false);
  EXPECT_TRUE(mixer.IsPlaying(once));
  const std::vector<float> out = Render(250);
  // Both voices sound up to frame 99, 0.25 + 0.5; from frame 100 only the looping one is left.
  EXPECT_FLOAT_EQ(out[99], 0.75f);
  EXPECT_FLOAT_EQ(out[100], 0.25f);
  EXPECT_FLOAT_EQ(out[249], 0.25f);
  // 250 frames through a clip of 100 are two full loops and 50 frames.
  EXPECT_EQ(mixer.Playhead(looping), 50u);
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_FALSE(mixer.IsPlaying(once));

  // A fade given while stopped has run its course by the next Play.
  mixer.FadeTo(once, 0.f, 0.001f);
  Render(100);
  mixer.Play(once, false);
  // The once voice plays again but at level 0, so only the looping voice's 0.25 is heard.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.25f);

  mixer.Stop(looping);
  EXPECT_FALSE(mixer.IsPlaying(looping));
  EXPECT_EQ(Render(1)[0], 0.f);
}

// Headless nobody listens: advancing leaves every voice, fade and the listener's ramp where
// rendering the same frames would, so what follows sounds the same.
TEST_F(AudioMixerTest, AdvancingWithoutSamplesLeavesTheMixWhereRenderingWould) {
  AudioMixer heard;
  for (AudioMixer* m : {&mixer, &heard}) {
    // Both mixers acquire in the same order, so voice 0 is the looping one and voice 1 the other
    // in each, as the checks below assume.
    const int looping = m->AcquireVoice();
    const int once = m->AcquireVoice();
    m->SetClip(looping, Constant(0.25f, 1000));
    m->SetClip(once, Constant(0.5f, 300));
    m->Play(looping, true);
    m->Play(once, false);
    m->FadeTo(looping, 0.5f, 0.01f);
  }
  engine::AudioListener::SetVolume(0.5f);
  // Two samples per frame, as the output is interleaved stereo.
  std::vector<float> scratch(2 * 2500);
  heard.Render(scratch.data(), 2500);
  mixer.Advance(2500);

  // The looping voice should be at frame 500 in both, as 2500 frames pass twice through its 1000
  // and halfway again.
  EXPECT_EQ(mixer.Playhead(0), heard.Playhead(0));
  EXPECT_EQ(mixer.IsPlaying(1), heard.IsPlaying(1)) << "the short clip ran out in both";
  EXPECT_EQ(mixer.RenderedFrames(), heard.RenderedFrames());
  const std::vector<float> after = Render(64);
  std::vector<float> expected(2 * 64);
  heard.Render(expected.data(), 64);
  // Later samples are compared as well, since a ramp or fade left at a different point would show
  // only there. The tolerance allows for rounding.
  for (std::size_t i = 0; i < 64; ++i) EXPECT_NEAR(after[i], expected[2 * i], 1e-5f) << i;
}

TEST_F(AudioMixerTest, AReplacedClipLivesUntilTheDeviceHasLetItGo) {
  const int voice = mixer.AcquireVoice();
  auto first = Constant(0.5f, 1000);
  // A weak pointer sees the clip die without keeping it alive. For the same reason the clip is
  // moved into the mixer and no copy is kept here.
  const std::weak_ptr<const AudioClip> watch = first;
  mixer.SetClip(voice, std::move(first));
  mixer.Play(voice, true);
  Render(10);
  // The swap takes three steps in order: SetClip asks for it, Render makes the device take the new
  // clip, and the Update after that frees the old one. An Update before the Render must free
  // nothing.
  mixer.SetClip(voice, Constant(0.25f, 1000));
  mixer.Update();
  EXPECT_FALSE(watch.expired()) << "the device may still be reading it";
  Render(10);
  EXPECT_FALSE(watch.expired()) << "only the game thread frees clips";
  mixer.Update();
  EXPECT_TRUE(watch.expired());

  // Releasing the voice lets its clip go the same way.
  const std::weak_ptr<const AudioClip> second = mixer.Clip(voice);
  mixer.ReleaseVoice(voice);
  Render(1);
  mixer.Update();
  EXPECT_TRUE(second.expired());
}

TEST_F(AudioMixerTest, CommandsBeyondTheQueueAreHeldBackNotLost) {
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, Constant(1.f, 1000));
  mixer.Play(voice, true);
  // A fade over 0 s sets the level at once, so the voice ends on whatever command was applied
  // last. Losing the end of the row would leave it at 0 or 1 instead of 0.5.
  for (int i = 0; i <= 3000; ++i) mixer.FadeTo(voice, float(i % 2), 0.f);  // ends on 0
  mixer.FadeTo(voice, 0.5f, 0.f);
  // What the queue could not take goes over, in order, at the next frames.
  for (int frame = 0; frame < 3; ++frame) {
    // Render empties the queue, and the Update after it fills the queue with what was held back.
    Render(1);
    mixer.Update();
  }
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, VoicesAreFewAndMisuseIsNamed) {
  std::vector<int> voices;
  // AcquireVoice returns a negative number once no voice is free, which ends the loop.
  for (int v; (v = mixer.AcquireVoice()) >= 0;) voices.push_back(v);
  EXPECT_EQ(voices.size(), std::size_t(AudioMixer::kVoiceCount));
  mixer.ReleaseVoice(voices[3]);
  // With all the others taken, the released voice is the only one to be had, and it is free
  // without a Render in between.
  EXPECT_EQ(mixer.AcquireVoice(), voices[3]);

  mixer.Clear();
  EXPECT_THROW(mixer.Play(0, false), std::out_of_range) << "a voice not taken";
  // Valid voices run from 0 to kVoiceCount - 1, so this is the first index past them.
  EXPECT_THROW(mixer.SetVolume(AudioMixer::kVoiceCount, 1.f), std::out_of_range);
  EXPECT_THROW(mixer.Stop(-1), std::out_of_range);
  // A voice without a clip plays nothing and says so.
  const int voice = mixer.AcquireVoice();
  mixer.Play(voice, true);
  EXPECT_EQ(Render(1)[0], 0.f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, AOneShotPlaysOnceOverTheSourcesAtItsVolume) {
  const int music = mixer.AcquireVoice();
  mixer.SetClip(music, Constant(0.25f, kAudioSampleRate));
  mixer.Play(music, true);
  auto clip = Constant(0.5f, 100);
  const std::weak_ptr<const AudioClip> watch = clip;
  // The one-shot adds 0.5 * 0.5 = 0.25 to the music's 0.25, which makes 0.5 for its 100 frames.
  mixer.PlayOneShot(std::move(clip), 0.5f);
  const std::vector<float> mix = Render(200);
  EXPECT_FLOAT_EQ(mix[0], 0.5f) << "the music and the one-shot at half its level";
  EXPECT_FLOAT_EQ(mix[99], 0.5f);
  EXPECT_FLOAT_EQ(mix[100], 0.25f) << "once, then the music alone";
  EXPECT_FLOAT_EQ(mix[199], 0.25f);
  mixer.Update();
  EXPECT_TRUE(watch.expired()) << "a one-shot that ran out lets its clip go";

  // One path silences all: the listener's volume is over one-shots too.
  engine::AudioListener::SetVolume(0.f);
  // Lets the listener's ramp reach 0 before the next one-shot starts.
  Render(kAudioSampleRate / 10);
  mixer.PlayOneShot(Constant(0.5f, 100));
  EXPECT_EQ(Render(100)[50], 0.f);
  EXPECT_EQ(mixer.Clip(music)->samples[0], 0.25f) << "sources keep their clips";
}

TEST_F(AudioMixerTest, AFullPoolOfOneShotsGivesUpTheOneStartedLongestAgo) {
  // Each one-shot a level of its own, so the mix says which still sound.
  const auto level = [](int n) { return 1.f / float(1 << (n + 1)); };
  const auto sum = [&](std::initializer_list<int> playing) {
    float total = 0.f;
    for (int n : playing) total += level(n);
    return total;
  };
  mixer.PlayOneShot(Constant(level(0), 10));  // runs out before the others start
  // 20 frames outlast the 10-frame clip, so its voice is idle when the full pool is started below
  // and no sounding one has to give way.
  Render(20);
  for (int n = 1; n <= AudioMixer::kOneShotVoiceCount; ++n)
    mixer.PlayOneShot(Constant(level(n), kAudioSampleRate));
  // The written-out numbers match a pool of eight; a change of kOneShotVoiceCount means changing
  // these lists too.
  EXPECT_FLOAT_EQ(Render(1)[0], sum({1, 2, 3, 4, 5, 6, 7, 8})) << "the silent voice was taken";

  mixer.PlayOneShot(Constant(level(9), kAudioSampleRate));
  EXPECT_FLOAT_EQ(Render(1)[0], sum({2, 3, 4, 5, 6, 7, 8, 9})) << "the first of them cut off";
  mixer.PlayOneShot(Constant(level(10), kAudioSampleRate));
  EXPECT_FLOAT_EQ(Render(1)[0], sum({3, 4, 5, 6, 7, 8, 9, 10}));

  // A stolen voice's clip goes once the device has let it go; nothing plays nothing.
  auto clip = Constant(0.5f, kAudioSampleRate);
  const std::weak_ptr<const AudioClip> watch = clip;
  mixer.PlayOneShot(std::move(clip));
  // As many newer one-shots as the pool has voices push the watched clip out. They are silent, so
  // the last check hears only what should not be there.
  for (int n = 0; n < AudioMixer::kOneShotVoiceCount; ++n)
    mixer.PlayOneShot(Constant(0.f, kAudioSampleRate));
  // Neither a null clip nor one without samples may sound or upset the mix.
  mixer.PlayOneShot(nullptr);
  mixer.PlayOneShot(Constant(0.5f, 0));
  Render(1);
  mixer.Update();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Render(1)[0], 0.f);
}

}  // namespace
