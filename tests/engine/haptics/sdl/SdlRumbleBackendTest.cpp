#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/sdl/SdlRumbleBackend.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::HapticPulse;
using engine::Haptics;
using engine::RumbleFor;

class SdlRumbleBackendTest : public testsupport::CleanStartTest {};

TEST_F(SdlRumbleBackendTest, AHeavyPulseIsStrongerAndLongerThanAMediumOne) {
  const engine::Rumble medium = RumbleFor(HapticPulse::Medium);
  const engine::Rumble heavy = RumbleFor(HapticPulse::Heavy);
  EXPECT_GT(medium.lowFrequency + medium.highFrequency, 0);
  EXPECT_GT(heavy.lowFrequency, medium.lowFrequency);
  EXPECT_GT(heavy.highFrequency, medium.highFrequency);
  EXPECT_GT(heavy.milliseconds, medium.milliseconds);
  EXPECT_LE(heavy.milliseconds, 150u) << "a pulse, not a buzz";
}

// The test machines have no controller: pulses are felt nowhere, nothing fails, and once the
// backend is installed the recorder no longer hears them (they went to the controller path).
TEST_F(SdlRumbleBackendTest, WithoutAControllerPulsesGoNowhereAndTheSwitchStillRules) {
  engine::SdlRumbleBackend rumble;
  if (SDL_NumJoysticks() > 0)
    GTEST_SKIP() << "a joystick is connected here; this case is about machines without one";
  Haptics::SetBackend(&rumble);
  Haptics::Play(HapticPulse::Heavy);
  Haptics::SetEnabled(false);
  Haptics::Play(HapticPulse::Medium);
  EXPECT_FALSE(rumble.HasController());
  EXPECT_EQ(rumble.Played(), 0);
  EXPECT_EQ(Haptics::Recorder().Total(), 0u);
  Haptics::SetBackend(nullptr);
}

}  // namespace
