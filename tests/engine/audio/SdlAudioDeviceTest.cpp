#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/StaticServices.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Audio;

// SDL's "dummy" driver plays into nothing on a thread of its own, like a real output: enough
// to see the device pull the mixer and let go of it, on machines without sound.
class SdlAudioDeviceTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Waits (without judging how long it took) until the device has pulled `frames` more.
  static bool PullsMore(std::uint64_t frames) {
    const std::uint64_t from = Audio::Mixer().RenderedFrames();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Audio::Mixer().RenderedFrames() < from + frames) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

TEST_F(SdlAudioDeviceTest, PullsTheMixerOnItsThreadUntilStopped) {
  engine::SdlAudioDevice device;
  if (!Audio::SetDevice(&device)) GTEST_SKIP() << "this machine's SDL has no audio driver";
  EXPECT_EQ(device.DriverName(), "dummy");
  EXPECT_EQ(&Audio::Device(), &device);

  const int voice = Audio::Mixer().AcquireVoice();
  Audio::Mixer().SetClip(voice, std::make_shared<const engine::AudioClip>(
                                    engine::AudioClip{"tone", std::vector<float>(4800, 0.25f)}));
  Audio::Mixer().Play(voice, true);
  EXPECT_TRUE(PullsMore(4096));

  Audio::SetDevice(nullptr);
  EXPECT_EQ(device.DriverName(), "");
  // Once stopped, the device's thread is done with the mixer: the game thread renders it now
  // (as the null device does), which ThreadSanitizer would flag if the two still overlapped.
  const std::uint64_t stopped = Audio::Mixer().RenderedFrames();
  std::vector<float> block(2 * 256);
  Audio::Mixer().Render(block.data(), 256);
  EXPECT_EQ(Audio::Mixer().RenderedFrames(), stopped + 256) << "a stopped device pulls no more";
}

TEST_F(SdlAudioDeviceTest, AResetStopsTheDeviceAndBringsTheNullOneBack) {
  engine::SdlAudioDevice device;
  if (!Audio::SetDevice(&device)) GTEST_SKIP() << "this machine's SDL has no audio driver";
  engine::ResetStaticServices();
  EXPECT_EQ(&Audio::Device(), &Audio::NullDevice());
  EXPECT_EQ(device.DriverName(), "");
}

}  // namespace
