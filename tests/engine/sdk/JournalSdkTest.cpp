/*
 * These tests write SDK calls through JournalSdk, and through the services Sdk hands out, then
 * read the file back and compare it line by line. A single JournalSdk object stands in for the
 * publisher, attribution and gameAnalytics services, and the "sdk" field of a line tells which of
 * them was called. The files live in a scratch folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sdk/Sdk.h"
#include "tests/engine/sdk/JournalLines.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::JournalLines;

class JournalSdkTest : public testsupport::CleanStartTest {
 protected:
  testsupport::ScratchFolder data{"knockline-sdk"};
};

TEST_F(JournalSdkTest, EveryCallIsOneLineWithItsArguments) {
  engine::JournalSdk sdk(data.At("sdk.jsonl"));
  sdk.SetUp();
  sdk.MissionStarted(3, {{"missionName", "Level N3"}});
  sdk.MissionComplete(nullptr);
  sdk.SetDebugMode(true);
  sdk.Start();
  // The cast picks the Initialise without arguments that belongs to GameAnalyticsSdk; the
  // attribution service has an Initialise too, which takes a key and an application id.
  static_cast<engine::GameAnalyticsSdk&>(sdk).Initialise();
  EXPECT_THAT(
      JournalLines(data.At("sdk.jsonl")),
      ElementsAre(
          R"({"sdk": "publisher", "call": "SetUp", "args": {}, "time": 0.0})",
          R"({"sdk": "publisher", "call": "MissionStarted", "args": {"missionNumber": 3, )"
          R"("parameters": {"missionName": "Level N3"}}, "time": 0.0})",
          R"({"sdk": "publisher", "call": "MissionComplete", "args": {"parameters": null}, )"
          R"("time": 0.0})",
          R"({"sdk": "attribution", "call": "SetDebugMode", "args": {"debug": true}, "time": 0.0})",
          R"({"sdk": "attribution", "call": "Start", "args": {}, "time": 0.0})",
          R"({"sdk": "gameAnalytics", "call": "Initialise", "args": {}, "time": 0.0})"));
}

TEST_F(JournalSdkTest, TheDeveloperKeyIsRecordedByItsFingerprintOnly) {
  engine::JournalSdk sdk(data.At("sdk.jsonl"));
  sdk.Initialise("s3cr3t-developer-key", "id1234567");
  // An empty key is still journalled as a call, with "given" false in place of true.
  sdk.Initialise("", "id1234567");
  const std::vector<std::string> lines = JournalLines(data.At("sdk.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], Not(HasSubstr("s3cr3t")));
  EXPECT_EQ(lines[0], R"({"sdk": "attribution", "call": "Initialise", "args": {"developerKey": )"
                      R"({"given": true, "fingerprint": ")" +
                          engine::SecretFingerprint("s3cr3t-developer-key") +
                          R"("}, "applicationId": "id1234567"}, "time": 0.0})");
  EXPECT_THAT(lines[1], HasSubstr(R"("given": false)"));
  EXPECT_EQ(engine::SecretFingerprint("s3cr3t-developer-key").size(), 8u);
  // The keys differ in their last letter only, so the fingerprint has to depend on the whole key
  // and not just its beginning.
  EXPECT_NE(engine::SecretFingerprint("s3cr3t-developer-key"),
            engine::SecretFingerprint("s3cr3t-developer-kez"));
}

// Counts what reaches it in place of the journal.
class CountingPublisher final : public engine::PublisherSdk {
 public:
  void SetUp() override { ++calls; }
  void MissionStarted(std::int32_t, const engine::SdkParameters&) override { ++calls; }
  void MissionComplete(const engine::SdkParameters*) override { ++calls; }
  int calls = 0;
};

TEST_F(JournalSdkTest, TheServicesAreTheJournalInTheDataFolderUntilAnotherIsInstalled) {
  // The data path is set before the first use of the services, as the journal's file is expected
  // below this folder.
  engine::Application::SetPersistentDataPath(data.Path());
  const auto journal = data.At("Analytics/sdk.jsonl");
  EXPECT_EQ(engine::Sdk::Journal().Journal().File(), journal);
  engine::Sdk::Publisher().SetUp();
  engine::Sdk::GameAnalytics().Initialise();
  EXPECT_EQ(JournalLines(journal).size(), 2u);

  // Sdk is given the address of this local object, so the null further down has to take it out
  // again before the test returns.
  CountingPublisher counting;
  engine::Sdk::SetPublisher(&counting);
  engine::Sdk::Publisher().SetUp();
  engine::Sdk::Attribution().Start();
  EXPECT_EQ(counting.calls, 1);
  EXPECT_EQ(JournalLines(journal).size(), 3u) << "the others still write the journal";
  // Null brings the journal back as publisher: the next SetUp adds line four, and the counter gets
  // nothing more.
  engine::Sdk::SetPublisher(nullptr);
  engine::Sdk::Publisher().SetUp();
  EXPECT_EQ(JournalLines(journal).size(), 4u);
}

}  // namespace
