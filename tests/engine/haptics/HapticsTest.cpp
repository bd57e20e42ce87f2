/*
 * Checks where a pulse sent through the static Haptics calls ends up. With no backend installed it
 * is counted by the recorder and logged; an installed backend receives it in place of the
 * recorder; while the switch is off it reaches neither. Backend, switch and counts are shared
 * static state, which ResetStaticServices() returns to its starting values.
 */
#include <vector>

#include "engine/core/StaticServices.h"
#include "engine/haptics/Haptics.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::HapticPulse;
using engine::Haptics;

class HapticsTest : public testsupport::CleanStartTest {};

// Keeps the pulses in order of arrival. The tests own it as a local and hand over its address, so
// it must be uninstalled before it goes out of scope.
class ListBackend final : public engine::HapticsBackend {
 public:
  void Play(HapticPulse pulse) override { played.push_back(pulse); }
  std::vector<HapticPulse> played;
};

TEST_F(HapticsTest, RecorderCountsEachKindAndLogsEveryPulse) {
  Haptics::Play(HapticPulse::Medium);
  Haptics::Play(HapticPulse::Heavy);
  Haptics::Play(HapticPulse::Medium);

  EXPECT_EQ(Haptics::Recorder().Count(HapticPulse::Medium), 2u);
  EXPECT_EQ(Haptics::Recorder().Count(HapticPulse::Heavy), 1u);
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Info), 3u);
  EXPECT_EQ(LogLines().Entries()[0].message, "Haptics:: medium pulse");
  EXPECT_EQ(LogLines().Entries()[1].message, "Haptics:: heavy pulse");
}

TEST_F(HapticsTest, OffSwitchDropsPulsesUntilSwitchedBackOn) {
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::Enabled());
  Haptics::Play(HapticPulse::Heavy);
  EXPECT_EQ(Haptics::Recorder().Total(), 0u);
  EXPECT_TRUE(LogLines().Entries().empty());

  Haptics::SetEnabled(true);
  Haptics::Play(HapticPulse::Heavy);
  // One and not two: the pulse played while switched off was discarded, not held back for later.
  EXPECT_EQ(Haptics::Recorder().Count(HapticPulse::Heavy), 1u);
}

TEST_F(HapticsTest, InstalledBackendTakesThePulsesUntilUninstalled) {
  ListBackend device;
  Haptics::SetBackend(&device);
  Haptics::Play(HapticPulse::Medium);
  Haptics::SetEnabled(false);
  Haptics::Play(HapticPulse::Heavy);
  // The switch applies to the backend too, and a pulse it drops does not fall back to the
  // recorder.
  EXPECT_EQ(device.played, std::vector<HapticPulse>{HapticPulse::Medium});
  EXPECT_EQ(Haptics::Recorder().Total(), 0u);

  Haptics::SetEnabled(true);
  Haptics::SetBackend(nullptr);
  Haptics::Play(HapticPulse::Heavy);
  EXPECT_EQ(device.played.size(), 1u);
  EXPECT_EQ(Haptics::Recorder().Total(), 1u);
}

TEST_F(HapticsTest, ResetEnablesAndForgetsBackendAndCounts) {
  ListBackend device;
  Haptics::Play(HapticPulse::Medium);
  Haptics::SetBackend(&device);
  Haptics::SetEnabled(false);
  // Before this call one pulse is counted, a backend is installed and the switch is off, so each
  // check below would fail if its part were not reset.
  engine::ResetStaticServices();

  EXPECT_TRUE(Haptics::Enabled());
  EXPECT_EQ(Haptics::Recorder().Total(), 0u);
  Haptics::Play(HapticPulse::Medium);
  EXPECT_TRUE(device.played.empty());
  EXPECT_EQ(Haptics::Recorder().Total(), 1u);
}

}  // namespace
