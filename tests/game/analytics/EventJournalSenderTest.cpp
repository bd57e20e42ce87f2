/*
 * Drives the journal sender through the tracker with game signals, then checks the lines that
 * reach the events file and the warnings that reach the log. The tests share one start: a sender,
 * a tracker wired to it, and half a second of host time. A signal fired after that passes through
 * the tracker to the sender, and its line can be read from the file straight away, without another
 * step of the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sdk/JsonLinesJournal.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/analytics/EventJournalSender.h"
#include "game/levels/LevelData.h"
#include "tests/engine/sdk/JournalLines.h"
#include "tests/game/analytics/AnalyticsTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EventJournalSenderTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    sender = &Add<Analytics::EventJournalSender>("Analytics Journal");
    // The tracker takes the sender's pointer in its wiring, so the sender has to be added first.
    Add<Analytics::AnalyticsTracker>("Analytics",
                                     Analytics::AnalyticsTracker::Wiring{.analytics = {sender}});
    host->Step(64);  // the sender starts; half a second passes
  }
  std::vector<std::string> Lines() const {
    return testsupport::JournalLines(data.At("Analytics/events.jsonl"));
  }

  Analytics::EventJournalSender* sender = nullptr;
  LevelData level{"side-step"};
};

// level_number is one above the 2 that is fired. The 2.5 s from start to end are cut to "2" and
// the progress 0.421 is raised to "43", while the line's own time is the host's: 0.5 + 2.5 = 3.0.
TEST_F(EventJournalSenderTest, EachEventIsOneLineWithItsParametersInOrder) {
  PlayerProfile::SetTotalSessionsPlayed(2);
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{2, 2, &level});
  SignalExt::Fire(Hub::LevelProgressChanged, 0.421f);
  host->Step(320);  // 2.5 s
  SignalExt::Fire(Hub::LevelFailed);
  SignalExt::Fire(Hub::TrackRateUs, RateUsTrackData{"Level \"7\"", 0});
  EXPECT_THAT(
      Lines(),
      ElementsAre(
          R"({"event": "level_start", "params": {"level_number": "3", "level_name": "side-step", )"
          R"("level_count": "2"}, "time": 0.5})",
          R"({"event": "level_finish", "params": {"level_number": "3", "level_name": )"
          R"("side-step", "level_count": "2", "result": "fail", "time": "2", "progress": "43"}, )"
          R"("time": 3.0})",
          R"({"event": "rate_us", "params": {"show_reason": "Level \"7\"", "rate_result": 0}, )"
          R"("time": 3.0})"));
}

TEST_F(EventJournalSenderTest, AnEventThatCannotBeWrittenIsDroppedAndTheGameGoesOn) {
  std::filesystem::create_directories(data.At("Analytics/events.jsonl"));  // in the way
  SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{0, 0, &level});
  ASSERT_EQ(LogLines().Entries().size(), 1u) << "a warning, not the tracker's error";
  EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_THAT(LogLines().Entries()[0].message, HasSubstr("events.jsonl"));

  std::filesystem::remove(data.At("Analytics/events.jsonl"));
  SignalExt::Fire(Hub::LevelComplete);
  // One line only: the dropped level_start is not kept back and written later.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr(R"("event": "level_finish")"));
}

// A sync is seen only when it fails: with the file swapped for a folder after the level's start
// was written, the level's end fails to write, and then to sync what it had.
TEST_F(EventJournalSenderTest, EachLevelsEndSyncsTheJournal) {
  const std::filesystem::path file = data.At("Analytics/events.jsonl");
  for (Signal<>* end : {&Hub::LevelComplete, &Hub::LevelFailed}) {
    SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{0, 0, &level});
    // A folder can take the name only once the file is gone. The next round's level start needs
    // the name free again, hence the removal at the end.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    // Leaves just what the end itself logs: entry 0 for the failed write, entry 1 for the failed
    // sync.
    LogLines().Clear();
    SignalExt::Fire(*end);
    ASSERT_EQ(LogLines().Entries().size(), 2u);
    EXPECT_THAT(LogLines().Entries()[1].message,
                HasSubstr("JsonLinesJournal:: Failed to sync " + file.string()));
    std::filesystem::remove(file);
  }
}

}  // namespace
