/*
 * Drives AnalyticsTracker through the Hub's signals and checks what its senders receive. An
 * announced level sends a start record and becomes the level that later finishes refer to;
 * progress signals replace the last known progress, and a complete or failed signal sends a finish
 * made from the level, the time since its start and that progress. The session count comes from
 * PlayerProfile, which the tracker also updates on each level load. A level must be announced
 * before a finish, or the finish throws to whoever fired it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/levels/LevelData.h"
#include "tests/game/analytics/AnalyticsTest.h"

namespace Data::Analytics {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the type. An absent field prints as a bare dash and a present one in quotes, which keeps a
// missing value apart from an empty string.
void PrintTo(const LevelAnalyticsData& d, std::ostream* out) {
  const auto text = [](const std::optional<std::string>& v) { return v ? '"' + *v + '"' : "-"; };
  *out << "{" << text(d.LevelNumber) << ", " << text(d.LevelName) << ", "
       << text(d.TotalSessionsPlayed) << ", " << text(d.CompletionResult) << ", "
       << text(d.PlayTime) << ", " << text(d.Progress) << "}";
}
}  // namespace Data::Analytics

namespace analytics_test {

using Analytics::AnalyticsTracker;
using Data::Analytics::LevelAnalyticsData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps what the tracker gives it; throws for the event words in `failOn`.
class RecordingSender : public Analytics::EventSenderAnalytics {
 public:
  // Fail comes before the push_back in each send, so a send that throws leaves no record, though
  // its name is already in `order`.
  void SendLevelStart(const LevelAnalyticsData& data) override {
    Fail("SendLevelStart");
    starts.push_back(data);
  }
  void SendLevelFinish(const LevelAnalyticsData& data) override {
    // The word is the one the tracker writes in its error line for a finish, not this method's
    // name, so a case can use one string for both.
    Fail("SendLevelComplete");
    finishes.push_back(data);
  }
  void SendRateUs(const RateUsTrackData& data) override {
    Fail("SendRateUs");
    rateUs.push_back(data);
  }

  std::set<std::string> failOn;
  // Not owned, and null when a case does not care about order; the vector must outlive the sends.
  std::vector<std::string>* order = nullptr;  // this sender's name per send, shared
  int inits = 0;
  std::vector<LevelAnalyticsData> starts, finishes;
  std::vector<RateUsTrackData> rateUs;

 protected:
  void Init() override { ++inits; }

 private:
  void Fail(const std::string& word) {
    if (order) order->push_back(sceneObject().Name());
    if (failOn.count(word)) throw std::runtime_error("service down");
  }
};

// The last three fields exist only in a finish record, so a start is written with three arguments
// and leaves them absent.
LevelAnalyticsData Record(std::optional<std::string> number, std::optional<std::string> name,
                          std::optional<std::string> sessions,
                          std::optional<std::string> result = {},
                          std::optional<std::string> time = {},
                          std::optional<std::string> progress = {}) {
  return {std::move(number), std::move(name), std::move(sessions),
          std::move(result), std::move(time), std::move(progress)};
}

class AnalyticsTrackerTest : public AnalyticsTest {
 protected:
  // The order of `senders` is the order in which the tracker calls them. The pointers refer to
  // components that already live in the scene.
  AnalyticsTracker& AddTracker(std::vector<RecordingSender*> senders) {
    AnalyticsTracker::Wiring wiring;
    for (RecordingSender* sender : senders) wiring.analytics.push_back(sender);
    return Add<AnalyticsTracker>("Analytics", std::move(wiring));
  }
  // The index counts from zero while the reported level number counts from one, so index 2 is
  // expected as "3". The signal carries a pointer to the level, which here is a member of the
  // fixture and outlives the call.
  void Announce(int actualIndex, LevelData& level) {
    SignalExt::Fire(Hub::LevelGenerationCompleted, LevelMetaData{actualIndex, 7, &level});
  }
  // Steps the clock to `seconds` after start-up.
  void RunTo(double seconds) {
    // Rounds to the nearest frame: 12.7 s is 1625.6 frames, so 1626 are stepped and 12.703 s pass.
    // The step is relative to the present clock; a time already gone by would give a negative
    // count.
    host->Step(static_cast<int>(std::lround((seconds - host->Clock()) / kFrame)));
  }

  LevelData firstSteps{"first-steps"};
  LevelData bridge{"the-bridge"};
};

TEST_F(AnalyticsTrackerTest, ALevelStartGoesToEverySenderInListOrder) {
  std::vector<std::string> order;
  RecordingSender& a = Add<RecordingSender>("A");
  RecordingSender& b = Add<RecordingSender>("B");
  a.order = b.order = &order;
  // Listed in the reverse of their creation, so the order seen can only come from the list.
  AddTracker({&b, &a});
  // Senders start during this frame; the count must still be 1 after the further frames at the
  // end.
  host->Step();
  EXPECT_EQ(a.inits, 1) << "a sender initialises itself when it starts";
  PlayerProfile::SetTotalSessionsPlayed(4);

  Announce(0, firstSteps);
  EXPECT_THAT(order, ElementsAre("B", "A"));
  const LevelAnalyticsData expected = Record("1", "first-steps", "4");
  EXPECT_THAT(a.starts, ElementsAre(expected));
  EXPECT_THAT(b.starts, ElementsAre(expected));
  EXPECT_THAT(a.finishes, IsEmpty());
  host->Step(3);
  EXPECT_EQ(a.inits, 1);
}

// One run from announcement to finish. `finish` points at the Hub signal that ends it, which
// decides between "win" and "fail".
struct FinishCase {
  std::string name;
  std::optional<float> progress;  // published during the run, if at all
  double seconds;                 // from the start to the finish
  Signal<>* finish;
  LevelAnalyticsData expected;
};
// Without this GoogleTest would print the raw bytes of the case.
void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }

class LevelFinishTest : public AnalyticsTrackerTest,
                        public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LevelFinishTest, ReportsResultWholeSecondsAndProgressRoundedUp) {
  const FinishCase& c = GetParam();
  RecordingSender& sender = Add<RecordingSender>("Sender");
  AddTracker({&sender});
  // Starting at 100 s shows up a time taken from the clock's zero: the first case would then read
  // 112 instead of 12.
  RunTo(100.0);
  Announce(2, bridge);
  if (c.progress) SignalExt::Fire(Hub::LevelProgressChanged, *c.progress);
  RunTo(100.0 + c.seconds);
  SignalExt::Fire(*c.finish);
  EXPECT_THAT(sender.finishes, ElementsAre(c.expected));
}

// Seconds are cut off, progress is rounded up: 12.7 s gives "12" and 0.421 gives "43". The float
// 0.3f lies slightly above 0.3, so a bare ceiling of a hundred times its value would give 31, yet
// 30 is expected. The names become part of the test names, where GoogleTest takes no dots, hence
// "12Point7s".
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFinishTest,
    ::testing::Values(FinishCase{"FailedAfter12Point7s", 0.421f, 12.7, &Hub::LevelFailed,
                                 Record("3", "the-bridge", "0", "fail", "12", "43")},
                      FinishCase{"WonWithoutProgress", std::nullopt, 3.0, &Hub::LevelComplete,
                                 Record("3", "the-bridge", "0", "win", "3", "0")},
                      FinishCase{"ProgressZero", 0.f, 1.0, &Hub::LevelComplete,
                                 Record("3", "the-bridge", "0", "win", "1", "0")},
                      FinishCase{"HalfWay", 0.5f, 2.5, &Hub::LevelComplete,
                                 Record("3", "the-bridge", "0", "win", "2", "50")},
                      FinishCase{"AllTheWay", 1.f, 30.0, &Hub::LevelComplete,
                                 Record("3", "the-bridge", "0", "win", "30", "100")},
                      FinishCase{"ThreeTenthsInFloat", 0.3f, 4.0, &Hub::LevelFailed,
                                 Record("3", "the-bridge", "0", "fail", "4", "30")},
                      FinishCase{"JustUnderASecond", 0.2f, 0.99, &Hub::LevelFailed,
                                 Record("3", "the-bridge", "0", "fail", "0", "20")}),
    [](const auto& param) { return param.param.name; });

// The first run lasts from 0 to 5 s, the second from 9 to 11.5 s, cut to 2. A new start resets the
// time but not the progress, so the 0.3 of the first run is reported for the second as well.
TEST_F(AnalyticsTrackerTest, AFinishIsMeasuredFromTheLastStartWithTheProgressLeftOver) {
  RecordingSender& sender = Add<RecordingSender>("Sender");
  AddTracker({&sender});
  Announce(0, firstSteps);
  SignalExt::Fire(Hub::LevelProgressChanged, 0.3f);
  RunTo(5.0);
  SignalExt::Fire(Hub::LevelComplete);
  RunTo(9.0);
  Announce(1, bridge);
  RunTo(11.5);
  SignalExt::Fire(Hub::LevelFailed);  // this run published no progress
  SignalExt::Fire(Hub::LevelFailed);  // and every finish in the span is measured from its start
  EXPECT_THAT(sender.finishes, ElementsAre(Record("1", "first-steps", "0", "win", "5", "30"),
                                           Record("2", "the-bridge", "0", "fail", "2", "30"),
                                           Record("2", "the-bridge", "0", "fail", "2", "30")));
}

TEST_F(AnalyticsTrackerTest, EveryLevelLoadCountsASessionEvenWithoutSenders) {
  AddTracker({});
  RateUsData rateUs;
  rateUs.RateUsFirstCancel = true;
  rateUs.RateUsLevels = 3;
  rateUs.RateUsSessionsPlayed = 10;
  rateUs.LastCancelTime = 1700000000;
  PlayerProfile::SetRateUsData(rateUs);
  PlayerProfile::SetTotalSessionsPlayed(6);

  // Two loads take the sessions from 6 to 8 and the rate-us sessions from 10 to 12; the
  // announcement after them adds nothing to either.
  SignalExt::Fire(Hub::LoadLevel);
  SignalExt::Fire(Hub::LoadLevel);
  Announce(0, firstSteps);  // no sender: nothing to report, nothing fails
  EXPECT_EQ(PlayerProfile::TotalSessionsPlayed(), 8);
  rateUs.RateUsSessionsPlayed = 12;
  EXPECT_EQ(PlayerProfile::RateUsData(), rateUs) << "the other fields are kept";
}

// `received` picks the list of a sender that the published event should lengthen.
struct FailingCase {
  std::string word;               // the event word of the error line
  std::function<void()> publish;  // what makes the tracker send
  std::function<std::size_t(const RecordingSender&)> received;
};

TEST_F(AnalyticsTrackerTest, ASenderThatThrowsIsLoggedAndTheNextStillReceives) {
  const std::vector<FailingCase> cases = {
      {"SendLevelStart", [this] { Announce(0, firstSteps); },
       [](const RecordingSender& s) { return s.starts.size(); }},
      {"SendLevelComplete", [] { SignalExt::Fire(Hub::LevelFailed); },
       [](const RecordingSender& s) { return s.finishes.size(); }},
      {"SendRateUs",
       [] {
         SignalExt::Fire(Hub::TrackRateUs, RateUsTrackData{"settings", 4});
       },
       [](const RecordingSender& s) { return s.rateUs.size(); }},
  };
  RecordingSender& flaky = Add<RecordingSender>("Flaky");
  RecordingSender& steady = Add<RecordingSender>("Steady");
  // The failing sender stands first, so the steady one is reached only if the exception is caught
  // for each sender rather than around the whole loop.
  AddTracker({&flaky, &steady});
  // The finish case needs a level announced before it. This happens while no word fails yet, and
  // its log lines are cleared in the loop.
  Announce(0, firstSteps);
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.word);
    // Replaces the whole set, so only the current event fails in each round.
    flaky.failOn = {c.word};
    LogLines().Clear();
    // The steady sender already holds the start from the set-up, so the growth is compared and not
    // the total.
    const std::size_t before = c.received(steady);
    c.publish();
    EXPECT_EQ(c.received(steady), before + 1);
    ASSERT_EQ(LogLines().Entries().size(), 1u);
    EXPECT_EQ(LogLines().Entries()[0].level, engine::LogLevel::Error);
    // The line spells out the sender's object name and its qualified type, so renaming this
    // namespace or RecordingSender changes the expected text.
    EXPECT_EQ(LogLines().Entries()[0].message,
              "AnalyticsTracker:: (Analytics) :: Failed to " + c.word +
                  " to Flaky (analytics_test::RecordingSender). Error: service down");
  }
  ASSERT_EQ(steady.rateUs.size(), 1u);
  EXPECT_EQ(steady.rateUs[0].ShowReason, "settings") << "the payload is passed on unchanged";
  EXPECT_EQ(steady.rateUs[0].RateResult, 4);
}

TEST_F(AnalyticsTrackerTest, AFinishBeforeAnyLevelWasAnnouncedFailsToItsPublisher) {
  RecordingSender& sender = Add<RecordingSender>("Sender");
  AddTracker({&sender});
  // A sender's exception is logged and swallowed, but this one is raised by the tracker itself and
  // travels through Fire to the caller.
  EXPECT_THROW(SignalExt::Fire(Hub::LevelComplete), std::logic_error);
  EXPECT_THAT(sender.finishes, IsEmpty());
}

}  // namespace analytics_test
