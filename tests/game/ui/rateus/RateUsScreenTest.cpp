/*
 * Drives the rate-us screen as a player would, through signals and button presses, with a fixed
 * clock, a known application identifier and a link opener that only records. An automatic request
 * shows the screen or skips it according to the saved profile record, while one from settings
 * shows it regardless. An answer is tracked, may change the record, and leads to the lobby if the
 * request asked for that. The fixture collects tracked answers, opened links and lobby requests
 * for the tests to compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/rateus/RateUsScreen.h"
#include "game/ui/rateus/RateUsScreenBuilder.h"
#include "game/ui/rateus/StarButton.h"
#include "game/ui/rateus/UnixClock.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

// A fixed time keeps the waiting periods exact to the second, so one day later is kEpoch + 86400.
constexpr std::int64_t kEpoch = 1'800'000'000;
constexpr std::int64_t kDay = 86400;
constexpr const char* kIdentifier = "com.knockline.game";

class RateUsScreenTest : public UiPieceTest {
 protected:
  void SetUp() override {
    UiPieceTest::SetUp();
    UnixClock::SetEpoch(kEpoch);
    engine::Application::SetIdentifier(kIdentifier);
    // As in a window the player presses in, where links open.
    engine::Application::SetLinkPolicy(engine::LinkPolicy::Open);
    // Records the link instead of leaving the program, and returns true to report it as opened.
    engine::Application::SetUrlOpener([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    screen = &BuildRateUsScreen(*canvas);
    subscriptions.push_back(
        Hub::TrackRateUs.Subscribe([this](const RateUsTrackData& d) { tracked.push_back(d); }));
    subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([this] { ++lobbyRequests; }));
  }
  void TearDown() override {
    // Dropped before the base tears down, since the handlers capture this fixture and must not be
    // called while it is taken apart.
    subscriptions.clear();
    UiPieceTest::TearDown();
  }

  // The two flags are opposites here: an automatic request owes a move to the lobby, one from
  // settings does not.
  static void Request(bool fromSettings) {
    SignalExt::Fire(Hub::ShowRateUs, RateUsRequest{.IsCalledFromSettings = fromSettings,
                                                   .ShouldTransitionToLobby = !fromSettings});
  }
  // The automatic request, then time for every button to pop in.
  void ShowAutomatically() {
    Request(false);
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(screen->IsShown());
    RunFor(1.5f);
  }
  // Stars count from 1 and buttons from 0, so Rate(4) presses the button at index 3. For a number
  // outside the row, at() throws.
  void Rate(int stars) {
    Press(*screen->StarButtons().at(static_cast<std::size_t>(stars - 1))->Button());
    Press(*screen->RateBtn());
  }
  int LitStars() const {
    int lit = 0;
    for (const StarButton* star : screen->StarButtons()) lit += star->IsLit() ? 1 : 0;
    return lit;
  }

  RateUsScreen* screen = nullptr;
  std::vector<engine::Subscription> subscriptions;
  std::vector<RateUsTrackData> tracked;
  std::vector<std::string> opened;
  int lobbyRequests = 0;
};

// The table holds the thresholds from both sides. A fresh record needs 5 sessions. After one
// cancel it takes a full day and a completed level, and 50 sessions do not make up for either.
// After two cancels, with a day gone by, four levels are too few and five are enough. A complete
// denial stays hidden even after 50 sessions and ten days.
TEST_F(RateUsScreenTest, TheAutomaticRequestFollowsTheSavedRecord) {
  struct Case {
    const char* what;
    ::RateUsData record;
    int sessions;
    std::int64_t sinceCancel;  // seconds
    bool shown;
  };
  const auto after = [](bool first, bool second, int levels) {
    ::RateUsData d;
    d.RateUsFirstCancel = first;
    d.RateUsSecondCancel = second;
    d.RateUsLevels = levels;
    return d;
  };
  ::RateUsData denied;
  denied.RateUsDeniedCompletely = true;
  const Case cases[] = {
      {"new player, 4 sessions", {}, 4, 0, false},
      {"new player, 5 sessions", {}, 5, 0, true},
      {"rated", denied, 50, 10 * kDay, false},
      {"one cancel, a day and a level later", after(true, false, 1), 0, kDay, true},
      {"one cancel, a day but no level later", after(true, false, 0), 50, kDay, false},
      {"one cancel, a second short of a day", after(true, false, 3), 50, kDay - 1, false},
      {"two cancels, four levels later", after(true, true, 4), 50, kDay, false},
      {"two cancels, five levels later", after(true, true, 5), 0, kDay, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::RateUsData record = c.record;
    // A fresh record gets a cancel time of now as well, yet its case with 5 sessions must show:
    // without a cancel the time does not count.
    record.LastCancelTime = UnixClock::Now() - c.sinceCancel;
    PlayerProfile::SetRateUsData(record);
    PlayerProfile::SetTotalSessionsPlayed(c.sessions);
    lobbyRequests = 0;

    Request(false);
    EXPECT_EQ(screen->IsShown(), c.shown);
    EXPECT_EQ(lobbyRequests, c.shown ? 0 : 1);  // a skipped showing asks for the lobby at once
    EXPECT_TRUE(tracked.empty());
    // Neither showing nor skipping writes to the record.
    EXPECT_EQ(PlayerProfile::RateUsData(), record);
    // Hiding brings the shown cases to one lobby request and must add none to the skipped ones. It
    // also leaves the screen hidden for the next case.
    screen->Hide(true);
    EXPECT_EQ(lobbyRequests, 1);  // a shown one when it closes
  }
}

TEST_F(RateUsScreenTest, CancellingTheAutomaticRequestPostponesTheNextOne) {
  PlayerProfile::SetTotalSessionsPlayed(5);
  ShowAutomatically();
  EXPECT_EQ(screen->ShowReason(), "auto_condition_met");
  Press(*screen->CancelBtn());
  Press(*screen->CancelBtn());  // fading out: no second answer
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].ShowReason, "auto_condition_met");
  EXPECT_EQ(tracked[0].RateResult, 0);
  EXPECT_EQ(lobbyRequests, 1);
  ::RateUsData record = PlayerProfile::RateUsData();
  EXPECT_TRUE(record.RateUsFirstCancel);
  EXPECT_FALSE(record.RateUsSecondCancel);
  EXPECT_EQ(record.RateUsLevels, 0);
  EXPECT_EQ(record.LastCancelTime, UnixClock::Now());
  RunFor(0.3f);
  EXPECT_FALSE(screen->IsShown());

  // Each completed level counts towards the next request; a day later it shows again.
  SignalExt::Fire(Hub::LevelComplete);
  EXPECT_EQ(PlayerProfile::RateUsData().RateUsLevels, 1);
  // One level is counted, but no time has passed since the cancel, so this request is still
  // skipped.
  Request(false);
  EXPECT_FALSE(screen->IsShown());
  // Exactly one day, the shortest wait that is accepted.
  UnixClock::SetEpoch(kEpoch + kDay);
  ShowAutomatically();
  Press(*screen->CancelBtn());
  record = PlayerProfile::RateUsData();
  EXPECT_TRUE(record.RateUsSecondCancel);
  // The second cancel clears the level counted since the first, so the longer count of five starts
  // from nothing.
  EXPECT_EQ(record.RateUsLevels, 0);
  EXPECT_EQ(record.LastCancelTime, UnixClock::Now());
}

TEST_F(RateUsScreenTest, ARatingEndsAutomaticRequestsAndOnlyFiveStarsOpenTheStore) {
  PlayerProfile::SetTotalSessionsPlayed(5);
  ShowAutomatically();
  Rate(4);
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].RateResult, 4);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(PlayerProfile::RateUsData().RateUsDeniedCompletely);
  EXPECT_EQ(lobbyRequests, 1);

  // The four-star rating has set the complete denial, so this request is skipped and goes straight
  // to the lobby.
  Request(false);
  EXPECT_FALSE(screen->IsShown());
  Request(true);  // from settings it always shows
  // The buttons need time to pop in here too before they can be pressed.
  RunFor(1.5f);
  Rate(5);
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[1].ShowReason, "user_action");
  EXPECT_EQ(tracked[1].RateResult, 5);
  EXPECT_EQ(opened, (std::vector<std::string>{std::string("market://details?id=") + kIdentifier}));
  EXPECT_EQ(lobbyRequests, 2);  // the skipped automatic request's only
}

// The rate button says beforehand that its click opens the store: only with five stars lit.
TEST_F(RateUsScreenTest, TheRateButtonCarriesTheStoreLinkOnlyWhenItWouldOpenIt) {
  const std::string store = std::string("market://details?id=") + kIdentifier;
  Request(true);
  RunFor(1.5f);
  EXPECT_EQ(screen->RateBtn()->Link(), "") << "no star chosen";
  struct Step {
    int star;
    std::string link;
  };
  // Going from five stars to three and back shows that the link is withdrawn as well as set.
  for (const Step& step : {Step{5, store}, Step{3, ""}, Step{5, store}}) {
    SCOPED_TRACE(step.star);
    Press(*screen->StarButtons().at(static_cast<std::size_t>(step.star - 1))->Button());
    EXPECT_EQ(screen->RateBtn()->Link(), step.link);
  }
  Press(*screen->RateBtn());
  EXPECT_EQ(opened, std::vector<std::string>{store}) << "the click opens what the button said";
  Request(true);
  EXPECT_EQ(screen->RateBtn()->Link(), "") << "shown again, no star is chosen";
  // The space makes the identifier unusable in a link, so even the last star leaves the button
  // without one.
  engine::Application::SetIdentifier("com x");
  Press(*screen->StarButtons().back()->Button());
  EXPECT_EQ(screen->RateBtn()->Link(), "") << "an identifier that opens nothing";
}

TEST_F(RateUsScreenTest, TheStoreLinkOpensOnlyForAPlainApplicationId) {
  // The identifier becomes part of the link's text, so one with characters that could end it or
  // add a parameter is refused, and so is an empty one.
  for (const char* id : {"com.x;reboot", "com.x&referrer=y", "com x", ""}) {
    SCOPED_TRACE(id);
    engine::Application::SetIdentifier(id);
    screen->OpenStore();
  }
  EXPECT_TRUE(opened.empty());
  // One warning for each of the four identifiers, so a refusal leaves a trace in the log.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 4u);
}

TEST_F(RateUsScreenTest, TheRateButtonWaitsForAStarAndTheLastStarChosenCounts) {
  PlayerProfile::SetTotalSessionsPlayed(5);
  ShowAutomatically();
  Press(*screen->RateBtn());
  // Called directly as well, so that the handler itself has to refuse an answer without a star,
  // whatever the button does with a press.
  screen->OnRatePressed();
  EXPECT_TRUE(tracked.empty());
  EXPECT_TRUE(screen->IsShown());
  EXPECT_FLOAT_EQ(screen->RateText()->Alpha(), screen->_rateTextTransparency);

  // Index 2 is the third star, and choosing it lights the two before it as well.
  Press(*screen->StarButtons()[2]->Button());
  EXPECT_EQ(LitStars(), 3);
  EXPECT_FLOAT_EQ(screen->RateText()->Alpha(), 1.f);
  // A lower choice has to put out the stars above it, here from three lit to one.
  Press(*screen->StarButtons()[0]->Button());
  EXPECT_EQ(LitStars(), 1);
  Press(*screen->StarButtons()[0]->Button());  // a lit star keeps the selection
  EXPECT_EQ(LitStars(), 1);
  Press(*screen->RateBtn());
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].RateResult, 1);
}

TEST_F(RateUsScreenTest, ACancelFromSettingsChangesNothingAndAsksForNoLobby) {
  ::RateUsData rated;
  // This record would block an automatic request, and its level count of 3 would reveal a cancel
  // that resets it to 0.
  rated.RateUsDeniedCompletely = true;
  rated.RateUsLevels = 3;
  PlayerProfile::SetRateUsData(rated);
  Request(true);
  ASSERT_TRUE(screen->IsShown());
  RunFor(1.5f);
  Press(*screen->CancelBtn());
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].ShowReason, "user_action");
  EXPECT_EQ(tracked[0].RateResult, 0);
  EXPECT_EQ(PlayerProfile::RateUsData(), rated);
  EXPECT_EQ(lobbyRequests, 0);
}

}  // namespace
