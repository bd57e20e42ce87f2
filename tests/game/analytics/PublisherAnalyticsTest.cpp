/*
 * Checks which calls the analytics components make to the publisher, attribution and game
 * analytics services, and in what order. One noting object stands behind all three services, so a
 * single list of text shows calls to different services in their true sequence. The publisher
 * component reacts to game signals as they are fired, while the two integrations wait for the
 * host's first step. A separate fixture installs no services, so that the calls go to a journal
 * file whose syncing can be tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/analytics/AttributionIntegration.h"
#include "game/analytics/MetricsIntegration.h"
#include "game/analytics/ZELKAnalytics.h"
#include "tests/game/analytics/AnalyticsTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The three services in one, each call noted as text in the order it came.
class NotingSdk final : public engine::PublisherSdk,
                        public engine::AttributionSdk,
                        public engine::GameAnalyticsSdk {
 public:
  void SetUp() override { calls.push_back("publisher SetUp"); }
  void MissionStarted(std::int32_t number, const engine::SdkParameters& parameters) override {
    calls.push_back("publisher MissionStarted " + std::to_string(number) + " " + Text(&parameters));
  }
  void MissionComplete(const engine::SdkParameters* parameters) override {
    calls.push_back("publisher MissionComplete " + Text(parameters));
  }
  void SetDebugMode(bool debug) override {
    calls.push_back(std::string("attribution SetDebugMode ") + (debug ? "true" : "false"));
  }
  void Initialise(std::string_view key, std::string_view id) override {
    calls.push_back("attribution Initialise " + std::string(key) + " " + std::string(id));
  }
  void Start() override { calls.push_back("attribution Start"); }
  void Initialise() override { calls.push_back("game analytics Initialise"); }

  std::vector<std::string> calls;

 private:
  // Writes the parameters as name=value; in the container's own order, and a null pointer as
  // absent, so that passing no parameters reads differently from passing an empty set, which gives
  // {}.
  static std::string Text(const engine::SdkParameters* parameters) {
    if (!parameters) return "absent";
    std::string text = "{";
    // std::get throws for a value that holds no string, so a parameter of another type fails the
    // test instead of passing unnoticed.
    for (const auto& [name, value] : *parameters)
      text += name + "=" + std::get<std::string>(value) + ";";
    return text + "}";
  }
};

class PublisherAnalyticsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The services must be in place before a test adds its components, because ZELKAnalytics calls
    // SetUp as soon as it is created.
    engine::Sdk::SetPublisher(&sdk);
    engine::Sdk::SetAttribution(&sdk);
    engine::Sdk::SetGameAnalytics(&sdk);
  }

  NotingSdk sdk;
};

TEST_F(PublisherAnalyticsTest, EachRunIsAMissionNumberedAfterTheCurrentLevel) {
  PlayerProfile::SetCurrentLevel(2);
  Add<Analytics::ZELKAnalytics>("Publisher Analytics");
  EXPECT_THAT(sdk.calls, ElementsAre("publisher SetUp")) << "set up when created";

  SignalExt::Fire(Hub::GameStarted);
  // Were the name worked out at completion, it would be Level N4; the expected N3 shows that the
  // parameters of the run's start are used again.
  PlayerProfile::SetCurrentLevel(3);  // the stopped body raises it before LevelComplete
  SignalExt::Fire(Hub::LevelComplete);
  EXPECT_THAT(sdk.calls,
              ElementsAre("publisher SetUp", "publisher MissionStarted 3 {missionName=Level N3;}",
                          "publisher MissionComplete {missionName=Level N3;}"));
}

TEST_F(PublisherAnalyticsTest, AFailedLevelIsNotReportedAndItsRestartIsANewMission) {
  auto& publisher = Add<Analytics::ZELKAnalytics>("Publisher Analytics");
  SignalExt::Fire(Hub::GameStarted);
  // A copy, since the second start may set the parameters anew and a reference would then compare
  // them with themselves.
  const engine::SdkParameters first = *publisher.Parameters();
  SignalExt::Fire(Hub::LevelFailed);
  SignalExt::Fire(Hub::GameStarted);
  EXPECT_THAT(sdk.calls,
              ElementsAre("publisher SetUp", "publisher MissionStarted 1 {missionName=Level N1;}",
                          "publisher MissionStarted 1 {missionName=Level N1;}"));
  EXPECT_EQ(*publisher.Parameters(), first);
}

// With no other backend installed: the journal.
class JournalledPublisherTest : public AnalyticsTest {};

// Each level's end syncs the journal, which is seen only when that fails (the file swapped for
// a folder after the run's start was written).
TEST_F(JournalledPublisherTest, EachLevelsEndSyncsTheServicesJournal) {
  const std::filesystem::path file = data.At("Analytics/sdk.jsonl");
  Add<Analytics::ZELKAnalytics>("Publisher Analytics");
  for (Signal<>* end : {&Hub::LevelComplete, &Hub::LevelFailed}) {
    SignalExt::Fire(Hub::GameStarted);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    LogLines().Clear();
    SignalExt::Fire(*end);
    // Only the last entry is looked at: a completion is also a call to the publisher and may log a
    // failed write first, while a failed level makes no such call before the sync.
    ASSERT_FALSE(LogLines().Entries().empty());
    EXPECT_THAT(LogLines().Entries().back().message,
                HasSubstr("JsonLinesJournal:: Failed to sync " + file.string()));
    std::filesystem::remove(file);
  }
}

TEST_F(PublisherAnalyticsTest, ACompletionBeforeAnyRunStartPassesNoParameters) {
  Add<Analytics::ZELKAnalytics>("Publisher Analytics");
  // No run has left parameters to pass on, so the service gets a null pointer, noted as absent.
  SignalExt::Fire(Hub::LevelComplete);
  EXPECT_THAT(sdk.calls, ElementsAre("publisher SetUp", "publisher MissionComplete absent"));
}

TEST_F(PublisherAnalyticsTest, TheIntegrationsStartTheirServicesWhenTheyStart) {
  Add<Integration::AttributionIntegration>(
      "Attribution", AttributionDef{.developerKey = "dev-key", .appleId = "id42", .debug = true});
  Add<Integration::MetricsIntegration>("Metrics");
  EXPECT_THAT(sdk.calls, IsEmpty()) << "not when created";
  host->Step();
  // The second step shows that the services are started once: a repeat would add calls that
  // ElementsAre does not accept.
  host->Step();
  EXPECT_THAT(sdk.calls,
              ElementsAre("attribution SetDebugMode true", "attribution Initialise dev-key id42",
                          "attribution Start", "game analytics Initialise"));
}

}  // namespace
