/*
 * Checks what happens to the profile when the disk has no room for a save. A known record is put
 * in place before the host starts, the profile's values are changed in memory, and a file size
 * limit stands in for the full disk while the focus and pause notices ask for a save. The old
 * bytes must survive, with no temporary file beside them and one warning logged; once the limit's
 * scope ends, a later save must go through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/HeadlessHost.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;

using testsupport::FileSizeLimit;

class SaveOnFullDiskTest : public testsupport::CleanStartTest {
 protected:
  // gtest destroys the fixture's members only after TearDown returns, so without the reset the
  // host would outlive the base class's clean-up.
  void TearDown() override {
    _host.reset();
    CleanStartTest::TearDown();
  }

  testsupport::ScratchFolder _dataDir{"knockline-full-disk"};
  std::unique_ptr<engine::HeadlessHost> _host;
};

TEST_F(SaveOnFullDiskTest, ASaveThatCannotBeWrittenKeepsTheOldFileWholeAndSaysSoOnce) {
  PlayerData old;
  old.SoftCurrency = 5;
  old.Bodies = std::vector<std::int32_t>{1, 1, 0};
  const std::vector<std::uint8_t> oldBytes = PlayerData::Serialize(old);
  _dataDir.Write("Data/PlayerData.dat", oldBytes);
  _host = std::make_unique<engine::HeadlessHost>(engine::HostOptions{.dataDir = _dataDir.Path()});
  InstallPlayerProfile();
  _host->Start(nullptr);
  PlayerProfile::SetSoftCurrency(99);
  PlayerProfile::SetBodies(std::vector<int>(40, 2));  // 219 bytes: more than the disk takes
  {
    // The limit admits the old record with 20 bytes to spare but not the new one, so it is the new
    // record's size that makes the write fail.
    const FileSizeLimit full(oldBytes.size() + 20);
    engine::Application::NotifyFocus(false);  // both in one frame: one save, one line
    engine::Application::NotifyPause(true);
  }
  EXPECT_EQ(_dataDir.Read("Data/PlayerData.dat"), oldBytes);
  EXPECT_FALSE(std::filesystem::exists(_dataDir.At("Data/PlayerData.dat.tmp")));
  const auto warnings = LogLines().Of(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0].message,
              HasSubstr("PlayerProfile:: Failed to save player data: cannot write " +
                        _dataDir.At("Data/PlayerData.dat.tmp").string() + ": File too large"));

  // With room again, the next frame's save writes the record the game holds.
  _host->Step();
  // Nothing is set again after the failure, so the 99 and the 40 bodies read back below can only
  // come from what the profile kept in memory.
  engine::Application::NotifyPause(true);
  const auto saved = PlayerData::Deserialize(_dataDir.Read("Data/PlayerData.dat"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->SoftCurrency, 99);
  EXPECT_EQ(saved->Bodies->size(), 40u);
}

}  // namespace
