/*
 * Checks that progress reaches the save file at the moment it is made. Each test causes one change
 * through the interface, by a drag or a button, then reads the file back from disk and compares
 * the record, so a value that changed in memory alone does not pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/scene/GameScene.h"
#include "engine/camera/CameraBrain.h"
#include "game/levels/LevelData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/GameScenario.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// The moments whose progress a crash must not take: each is on disk once its frame has run,
// with no focus loss or pause to save it.
class SaveMomentsTest : public GameScenario {
 protected:
  static PlayerData OnDisk() {
    std::ifstream in(PlayerProfile::FullPath(), std::ios::binary);
    // Stream-buffer iterators copy the bytes as they are; formatted reading would skip those that
    // look like whitespace.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::optional<PlayerData> record = PlayerData::Deserialize(bytes);
    EXPECT_TRUE(record.has_value()) << PlayerProfile::FullPath() << " holds no record";
    // Without a record the test is already marked as failed, and the default lets it go on to its
    // own checks.
    return record.value_or(PlayerData());
  }
};

TEST_F(SaveMomentsTest, AMergeInTheLobby) {
  StartGame({2, 2, 1});
  // Screen points depend on the camera, so the drag waits until the view has settled.
  ASSERT_TRUE(RunUntil([&] { return !game->Scene().cameraBrain->IsBlending(); }, 2.f));
  Step();
  // No file yet, so the one read below can come only from the merge.
  ASSERT_FALSE(std::filesystem::exists(PlayerProfile::FullPath()));
  Drag(ScreenPointOf(*Squad()[0]), ScreenPointOf(*Squad()[1]));
  // The two 2s became one 3, and the untouched 1 is listed before it.
  EXPECT_THAT(OnDisk().Bodies, Optional(ElementsAre(1, 3)));
}

TEST_F(SaveMomentsTest, ASwitchInTheSettings) {
  StartGame({1, 0}, 1);
  PressButton("Settings Button");
  RunFor(0.5f);
  PressButton("Sound");
  EXPECT_TRUE(OnDisk().SoundDisabled);
  PressButton("Vibration");
  EXPECT_TRUE(OnDisk().VibroDisabled);
}

TEST_F(SaveMomentsTest, AWonLevelAndItsRewardBeforeTheWinScreenIsLeft) {
  StartGame({0});
  const int reward = announced.at(0).LevelData->CompletionReward();
  PressButton("Play");
  ASSERT_TRUE(RunUntil([&] { return PublishedCount("LevelComplete") == 1; }, 20.f));
  const PlayerData saved = OnDisk();
  // The wallet was empty at the start, so the saved amount is exactly the reward.
  EXPECT_EQ(saved.SoftCurrency, reward);
  EXPECT_EQ(saved.CurrentLevel, PlayerProfile::CurrentLevel());
}

}  // namespace
