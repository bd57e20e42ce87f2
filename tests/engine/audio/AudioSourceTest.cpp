/*
 * Tests the AudioSource component on top of the shared mixer, with the host stepping game time and
 * no real sound device. A source takes a mixer voice when it becomes active, plays through it and
 * gives it back when destroyed. Some results show at once, such as IsPlaying after Play, while
 * playheads and the freeing of clips need host steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::kAudioSampleRate;

class AudioSourceTest : public testsupport::HostedTest {
 protected:
  AudioSource& MakeSource(bool playOnAwake) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Speaker");
    // The object stays inactive while it is set up, so playOnAwake, loop and the clip are in place
    // when activation starts the source.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = playOnAwake;
    source.loop = true;
    source.SetClip(clip);
    object.SetActive(true);
    return source;
  }

  // One second of sound, held by the fixture as well as by each source made from it.
  std::shared_ptr<const AudioClip> clip = std::make_shared<const AudioClip>(
      AudioClip{"tone", std::vector<float>(std::size_t(kAudioSampleRate), 0.5f)});
};

TEST_F(AudioSourceTest, HeadlessTheNullDeviceMovesPlayingSourcesWithGameTime) {
  AudioSource& source = MakeSource(true);
  ASSERT_GE(source.Voice(), 0);
  host->Step(1);  // hands the play over and renders the first frame
  EXPECT_TRUE(source.IsPlaying());
  const std::size_t before = Audio::Mixer().Playhead(source.Voice());
  const std::uint64_t rendered = Audio::Mixer().RenderedFrames();
  host->Step(30);
  // Thirty steps are half a second. With the single step before them that is still short of the
  // one-second clip, so the playhead has not wrapped and the difference is exact.
  EXPECT_EQ(Audio::Mixer().Playhead(source.Voice()), before + kAudioSampleRate / 2);
  EXPECT_EQ(Audio::Mixer().RenderedFrames(), rendered + kAudioSampleRate / 2);
}

TEST_F(AudioSourceTest, PlaysOnlyWhenAskedAndStopsWhenDisabled) {
  AudioSource& waiting = MakeSource(false);
  host->Step(1);
  EXPECT_FALSE(waiting.IsPlaying());
  // Counts as playing at once, without waiting for a host step.
  waiting.Play();
  EXPECT_TRUE(waiting.IsPlaying());
  waiting.sceneObject().SetActive(false);
  EXPECT_FALSE(waiting.IsPlaying());
  waiting.sceneObject().SetActive(true);
  EXPECT_FALSE(waiting.IsPlaying()) << "playOnAwake is off";

  waiting.SetVolume(3.f);
  EXPECT_EQ(waiting.Volume(), 1.f);
  waiting.SetVolume(-1.f);
  EXPECT_EQ(waiting.Volume(), 0.f);
}

TEST_F(AudioSourceTest, ADestroyedSourceGivesItsVoiceAndClipBack) {
  std::vector<AudioSource*> sources;
  // Takes every voice there is, so the extra source gets -1 and has to cope with having none.
  for (int i = 0; i < engine::AudioMixer::kVoiceCount; ++i) sources.push_back(&MakeSource(true));
  AudioSource& extra = MakeSource(true);
  EXPECT_EQ(extra.Voice(), -1) << "no voice was free";
  EXPECT_TRUE(LogLines().Contains("every mixer voice is taken"));
  extra.Play();  // harmless
  EXPECT_FALSE(extra.IsPlaying());

  const int voice = sources[0]->Voice();
  engine::Destroy(sources[0]->sceneObject());
  const std::weak_ptr<const AudioClip> watch = clip;
  // The fixture's own reference must go too, or the clip could never expire.
  clip.reset();
  for (AudioSource* source : sources) source->SetClip(nullptr);  // the rest let it go too
  extra.SetClip(nullptr);
  host->Step(2);
  EXPECT_TRUE(watch.expired());
  // The clip is null by now, but a source takes a voice even without one, and the destroyed
  // source's voice is the only one free.
  EXPECT_EQ(MakeSource(true).Voice(), voice);
}

}  // namespace
