/*
 * Plays two levels on the composed game and checks the two journals it writes, one of events and
 * one of SDK calls. PlayTwoLevels drives the run and notes the last published progress at the end
 * of both levels; the helpers then work out the expected seconds and percent from the journal's
 * own times and those notes. One test checks contents and order, the other that a second run from
 * a clean data folder repeats the first line for line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/profile/PlayerProfile.h"
#include "tests/engine/sdk/JournalLines.h"
#include "tests/support/game/GameScenario.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Two levels on the composed scene, as a player plays them: the first run ends when the body
// falls at a row (a win), the win screen's LoadLevel builds the second stage, whose run is
// failed. Both journals are read back from the data folder.
class AnalyticsJournalTest : public GameScenario {
 protected:
  void PlayTwoLevels() {
    // Count looks through the whole list, so a LevelComplete left from an earlier call would end
    // the wait below at once.
    published.clear();
    StartGame({2, 1, 0});
    _progress = Hub::LevelProgressChanged.Subscribe([this](float p) { lastProgress = p; });
    PressPlay();
    // At the start speed the body falls at the first row it meets.
    ASSERT_TRUE(RunUntil([this] { return Count("LevelComplete") == 1; }, 30.f));
    // Taken before the next level is loaded, since its progress would overwrite lastProgress.
    progressAtFinish.push_back(lastProgress);
    Step(30);
    SignalExt::Fire(Hub::LoadLevel);
    Step();
    PressPlay();
    RunFor(2.5f);
    Stage().FailThisLevel();
    progressAtFinish.push_back(lastProgress);
    Step();
  }

  static fs::path Journal(const char* name) {
    return engine::Application::PersistentDataPath() / "Analytics" / name;
  }
  int Count(const std::string& name) const {
    int n = 0;
    // The "@" closes the name, so a longer signal name that begins with the same letters is not
    // counted. rfind at position 0 tests the start of the string and nothing further.
    for (const std::string& p : published) n += p.rfind(name + "@", 0) == 0;
    return n;
  }
  // The whole seconds between two journal lines, by the clock they carry.
  static std::string Seconds(const Json& start, const Json& finish) {
    // The cast drops the fraction: a start at 3.0 and a finish at 15.7 give "12".
    return std::to_string(
        static_cast<std::int64_t>(finish["time"].get<double>() - start["time"].get<double>()));
  }
  // The percent reported for the progress the run had published last, rounded up.
  std::string Percent(std::size_t finish) const {
    const double percent = double(progressAtFinish.at(finish)) * 100.0;
    // The small subtraction keeps float error from adding a percent: 0.07f is slightly above 0.07
    // and would round up to 8, but gives 7. A true fraction still rounds up, so 42.5 gives 43.
    return std::to_string(static_cast<int>(std::ceil(percent - 1e-3)));
  }

  float lastProgress = 0.f;
  // Grows by two with every call of PlayTwoLevels, so indexes 0 and 1 belong to the first call.
  std::vector<float> progressAtFinish;

 private:
  engine::Subscription _progress;
};

TEST_F(AnalyticsJournalTest, TwoLevelsAreReportedInOrderToTheEventAndSdkJournals) {
  PlayTwoLevels();
  const std::string second = game->Content().stages[1].name;

  const std::vector<Json> events = testsupport::JournalEntries(Journal("events.jsonl"));
  // Stops the test on a wrong count, because the lines below index up to events[3].
  ASSERT_EQ(events.size(), 4u);
  std::vector<std::string> names;
  for (const Json& e : events) names.push_back(e["event"]);
  EXPECT_THAT(names, ElementsAre("level_start", "level_finish", "level_start", "level_finish"));
  // The first stage is built without a load: the saved count; the second after one load.
  EXPECT_EQ(
      events[0]["params"],
      Json::parse(R"({"level_number": "1", "level_name": "first-steps", "level_count": "0"})"));
  // Ordered objects compare key by key in sequence, so the order of the parameters is checked too.
  // The values are strings, numbers included.
  EXPECT_EQ(events[1]["params"], (Json{{"level_number", "1"},
                                       {"level_name", "first-steps"},
                                       {"level_count", "0"},
                                       {"result", "win"},
                                       {"time", Seconds(events[0], events[1])},
                                       {"progress", Percent(0)}}));
  EXPECT_EQ(events[2]["params"],
            (Json{{"level_number", "2"}, {"level_name", second}, {"level_count", "1"}}));
  EXPECT_EQ(events[3]["params"], (Json{{"level_number", "2"},
                                       {"level_name", second},
                                       {"level_count", "1"},
                                       {"result", "fail"},
                                       {"time", Seconds(events[2], events[3])},
                                       {"progress", Percent(1)}}));
  for (std::size_t i = 1; i < events.size(); ++i)
    EXPECT_LE(events[i - 1]["time"].get<double>(), events[i]["time"].get<double>());
  // Two levels in one start of the game count as one session.
  EXPECT_EQ(PlayerProfile::TotalSessionsPlayed(), 1);
  EXPECT_EQ(PlayerProfile::RateUsData().RateUsSessionsPlayed, 1);

  const std::vector<Json> calls = testsupport::JournalEntries(Journal("sdk.jsonl"));
  std::vector<std::string> said;
  for (const Json& c : calls)
    said.push_back(c["sdk"].get<std::string>() + " " + c["call"].get<std::string>());
  EXPECT_THAT(
      said, ElementsAre("publisher SetUp", "attribution SetDebugMode", "attribution Initialise",
                        "attribution Start", "gameAnalytics Initialise", "publisher MissionStarted",
                        "publisher MissionComplete", "publisher MissionStarted"))
      << "the failed second level completes no mission";
  // The check of the names above does not stop the test, so this one has to guard the indexes up
  // to calls[7].
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[1]["args"]["debug"], game->Content().services.attribution.debug);
  // The journal records that a key was given and not the key itself; the loop at the end looks for
  // the key in all lines.
  EXPECT_EQ(calls[2]["args"]["developerKey"]["given"], true);
  EXPECT_EQ(calls[2]["args"]["applicationId"], game->Content().services.attribution.appleId);
  EXPECT_EQ(calls[5]["args"],
            Json::parse(R"({"missionNumber": 1, "parameters": {"missionName": "Level N1"}})"));
  EXPECT_EQ(calls[6]["args"], Json::parse(R"({"parameters": {"missionName": "Level N1"}})"));
  EXPECT_EQ(calls[7]["args"],
            Json::parse(R"({"missionNumber": 2, "parameters": {"missionName": "Level N2"}})"));
  for (const std::string& line : testsupport::JournalLines(Journal("sdk.jsonl")))
    EXPECT_THAT(line, Not(HasSubstr(game->Content().services.attribution.developerKey)));
}

TEST_F(AnalyticsJournalTest, TwoIdenticalRunsWriteIdenticalJournals) {
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 2; ++run) {
    PlayTwoLevels();
    // Asked for while the game still exists, because the path is needed after the reset.
    const fs::path data = engine::Application::PersistentDataPath();
    runs.push_back(testsupport::JournalLines(Journal("events.jsonl")));
    for (const std::string& line : testsupport::JournalLines(Journal("sdk.jsonl")))
      runs.back().push_back(line);
    // The game is destroyed before its files are removed. Without the removal, the second run
    // would append to or continue from the first: old journal lines and saved counts would make
    // the two differ.
    game.reset();
    fs::remove_all(data / "Analytics");
    fs::remove_all(data / "Data");
  }
  // Four events and eight SDK calls. Event lines carry their time, so equal runs also need a clock
  // that repeats.
  EXPECT_EQ(runs[0].size(), 12u);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
