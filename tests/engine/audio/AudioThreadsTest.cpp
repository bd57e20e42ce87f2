#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;

// The device's thread renders without pause while the game thread swaps clips, plays, stops,
// fades, fires one-shots and frees: every sample stays in range, and every clip the game let go is
// freed once the device has moved on. Run under ThreadSanitizer, this is the hand-over's race
// check.
class AudioThreadsTest : public testsupport::CleanStartTest {};

TEST_F(AudioThreadsTest, TheGameThreadDrivesVoicesWhileTheDeviceRenders) {
  AudioMixer mixer;
  std::atomic<bool> running{true};
  std::atomic<bool> outOfRange{false};
  std::thread device([&] {
    std::vector<float> block(2 * 128);
    while (running.load()) {
      mixer.Render(block.data(), 128);
      for (float s : block)
        if (!(std::fabs(s) <= 1.f)) outOfRange = true;
    }
  });

  std::vector<std::weak_ptr<const AudioClip>> made;
  const int a = mixer.AcquireVoice();
  const int b = mixer.AcquireVoice();
  for (int i = 0; i < 2000; ++i) {
    auto clip = std::make_shared<const AudioClip>(
        AudioClip{"step", std::vector<float>(std::size_t(50 + i % 200), 0.9f)});
    made.push_back(clip);
    if (i % 3 == 0) mixer.PlayOneShot(clip, 0.3f);
    const int voice = i % 2 ? a : b;
    mixer.SetClip(voice, std::move(clip));
    mixer.Play(voice, i % 3 != 0);
    mixer.FadeTo(voice, float(i % 5) / 4.f, 0.001f * float(i % 7));
    if (i % 11 == 0) mixer.Stop(voice);
    (void)mixer.IsPlaying(voice);
    (void)mixer.Playhead(voice);
    mixer.Update();
    if (i % 64 == 0) std::this_thread::yield();
  }
  mixer.ReleaseVoice(a);
  mixer.ReleaseVoice(b);
  // Wait until the device has applied everything, then free what it let go. Commands that did
  // not fit the queue go to the device at later updates, a queue's worth each: a few rounds.
  const auto allFreed = [&] {
    return std::all_of(made.begin(), made.end(), [](const auto& clip) { return clip.expired(); });
  };
  for (int round = 0; round < 64 && !allFreed(); ++round) {
    mixer.Update();
    const std::uint64_t seen = mixer.RenderedFrames();
    while (mixer.RenderedFrames() < seen + 2 * 128) std::this_thread::yield();
    mixer.Update();
  }
  running = false;
  device.join();

  EXPECT_FALSE(outOfRange.load());
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(made[i].expired()) << "clip " << i;
}

}  // namespace
