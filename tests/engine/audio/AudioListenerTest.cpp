/*
 * Checks the listener's global volume: what is stored for values in and out of range, and that
 * resetting the static services restores full volume.
 */
#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/core/StaticServices.h"
#include "tests/support/CleanStartTest.h"

namespace {

class AudioListenerTest : public testsupport::CleanStartTest {};

TEST_F(AudioListenerTest, VolumeIsClampedToSilentAndFull) {
  struct Case {
    float given;
    float stored;
  };
  const Case cases[] = {
      {0.25f, 0.25f},
      {0.f, 0.f},
      {1.f, 1.f},
      {-0.5f, 0.f},
      {3.f, 1.f},
      {std::numeric_limits<float>::quiet_NaN(), 0.f},
      {std::numeric_limits<float>::infinity(), 1.f},
  };
  // NaN is the odd case: it compares false with both limits, so a plain range check would let it
  // through; it must end up silent.
  for (const Case& c : cases) {
    engine::AudioListener::SetVolume(c.given);
    EXPECT_EQ(engine::AudioListener::Volume(), c.stored) << "given " << c.given;
  }
}

TEST_F(AudioListenerTest, ResetBringsFullVolumeBack) {
  EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
  engine::AudioListener::SetVolume(0.f);
  engine::ResetStaticServices();
  EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
}

}  // namespace
