/*
 * Starts the real game on saves that decode but hold extreme values, and lets the bot play until
 * the second lobby. For each save, one field of an otherwise ordinary record is pushed out of
 * range, apart from the cancel case, which also sets a flag. The game must warn about that field
 * once, show a lobby with a body, finish one level and keep the wallet from going negative.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/AutoplayBot.h"
#include "app/scene/HeadlessGame.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerData.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// A save that decodes but holds a value at the far end of its type, and the field the load's
// warning must name.
struct ExtremeSave {
  std::string name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*edit)(PlayerData&);
  std::string field;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ExtremeSave& save) { return out << save.name; }

const ExtremeSave kSaves[] = {
    {"LastLevel", [](PlayerData& d) { d.CurrentLevel = kInt32Max; }, "Saved CurrentLevel"},
    {"LowestLevel", [](PlayerData& d) { d.CurrentLevel = -kInt32Max - 1; }, "Saved CurrentLevel"},
    {"AllTheCoins", [](PlayerData& d) { d.SoftCurrency = kInt64Max; }, "Saved SoftCurrency"},
    {"NegativeCoins", [](PlayerData& d) { d.SoftCurrency = kInt64Min; }, "Saved SoftCurrency"},
    {"EndlessSessions", [](PlayerData& d) { d.TotalSessionsPlayed = kInt32Max; },
     "Saved TotalSessionsPlayed"},
    {"EndlessRateUsSessions", [](PlayerData& d) { d.RateUsData.RateUsSessionsPlayed = kInt32Max; },
     "Saved RateUsData.RateUsSessionsPlayed"},
    {"EndlessRateUsLevels", [](PlayerData& d) { d.RateUsData.RateUsLevels = kInt32Max; },
     "Saved RateUsData.RateUsLevels"},
    {"CancelledAtTheDawnOfTime",
     [](PlayerData& d) {
       d.RateUsData.RateUsFirstCancel = true;
       d.RateUsData.LastCancelTime = kInt64Min;
     },
     "Saved RateUsData.LastCancelTime"},
    {"NoBody", [](PlayerData& d) { d.Bodies.emplace(); }, "Saved Bodies []"},
    {"BodiesWithoutModels",
     [](PlayerData& d) {
       // One id far too high and one below zero, so both ends of the check are met in a single
       // list.
       d.Bodies = std::vector<std::int32_t>{kInt32Max, -5};
     },
     "Saved Bodies [2147483647, -5]"},
};

// The real game, composed from the shipped content on the headless host, started on the save
// and played by the bot.
class ExtremeSaveTest : public testsupport::CleanStartTest,
                        public ::testing::WithParamInterface<ExtremeSave> {
 protected:
  // As a fixture member the folder outlives the game, which is local to the test body.
  testsupport::ScratchFolder data{"knockline-extreme-save"};
};

TEST_P(ExtremeSaveTest, IsPlayedFromALobbyWithABodyThroughAWholeLevel) {
  PlayerData saved;
  // A usable squad is the starting point, so that a missing one does not add a problem to the
  // cases about other fields. The edit comes after it and may replace it.
  saved.Bodies = std::vector<std::int32_t>{0, 0, 0};  // a new profile's squad
  GetParam().edit(saved);
  // Must be on disk before HeadlessGame is built on this folder.
  data.Write("Data/PlayerData.dat", PlayerData::Serialize(saved));

  HeadlessGame game({.content = KNOCKLINE_CONTENT_DIR, .dataDir = data.Path(), .seed = 5});
  AutoplayBot bot(game.Scene(), 5);
  int lobbies = 0;
  int completions = 0;
  std::vector<engine::Subscription> subscriptions;
  subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([&] {
    ++lobbies;
    EXPECT_FALSE(game.Scene().playerContainer->SpawnedBodies().empty())
        << "a lobby with no body to run";
  }));
  subscriptions.push_back(Hub::LevelComplete.Subscribe([&] { ++completions; }));

  // A level, its reward counted into the wallet, and the lobby of the next one.
  constexpr int kFrames = 60 * 120;
  // Ends at the second lobby; the limit of 7200 frames, two minutes at 60 a second, stops a game
  // that gets stuck, and the counts below then fail.
  for (int frame = 0; frame < kFrames && lobbies < 2; ++frame) {
    bot.BeforeFrame();
    game.Step();
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(lobbies, 2);

  // Zero would mean a silent repair and two a repeated warning.
  int named = 0;
  for (const engine::LogEntry& entry : LogLines().Of(engine::LogLevel::Warning))
    named += entry.message.find(GetParam().field) != std::string::npos;
  EXPECT_EQ(named, 1) << "one warning names " << GetParam().field;
  // Catches both a negative balance taken over from the save and a full wallet that overflows when
  // the level's reward is added.
  EXPECT_GE(PlayerProfile::SoftCurrency(), 0);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Saves, ExtremeSaveTest, ::testing::ValuesIn(kSaves),
                         [](const auto& test) { return test.param.name; });

}  // namespace
