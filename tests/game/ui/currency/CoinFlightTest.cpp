/*
 * Plays a coin flight frame by frame on a headless host and checks how coins are released, land,
 * are recalled and are reused. DoAnimation starts a run and Step moves it on. Two signals are
 * counted apart: the hub's CoinFlightComplete comes once for each coin that lands, the flight's
 * own Complete once for each run that has released its last batch. The fixture builds a default
 * flight for every case, and a case that needs other numbers replaces it with Build. The last two
 * cases check what creation refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/currency/CurrencyBuilder.h"
#include "game/ui/currency/FlightCoin.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/look/UiPoint.h"
#include "tests/game/ui/PooledPieceTest.h"

namespace {

// Coins fly from a reward label in the middle to a wallet icon near the top-right corner.
class CoinFlightTest : public PooledPieceTest {
 protected:
  // The base comes first because it makes the canvas, and the two rects must exist before Build
  // wires them into a flight.
  void SetUp() override {
    PooledPieceTest::SetUp();
    source =
        &UiBuilder::CreateRect(*canvas, "Reward", UiPlacement::At({0.5f, 0.5f}, {}, {200.f, 80.f}));
    target = &UiBuilder::CreateRect(*canvas, "Icon",
                                    UiPlacement::At({1.f, 1.f}, {-80.f, -80.f}, {80.f, 80.f}));
    subscriptions.push_back(Hub::CoinFlightComplete.Subscribe([this] { ++landed; }));
    Build();
  }
  // The subscriptions go before the base destroys the host, and with it the scene that holds the
  // flight.
  void TearDown() override {
    completed = {};
    subscriptions.clear();
    PooledPieceTest::TearDown();
  }

  // A flight of its own for the case, in place of the one made before.
  void Build(const FlightCoinFX::Run& run = {}) {
    // Dropped before the old flight is destroyed, as the subscription belongs to that flight's
    // signal.
    completed = {};
    if (fx) engine::Scene::Current().Destroy(fx->sceneObject());
    fx = &CurrencyBuilder::BuildCoinFlight(*canvas, *source, *target, run);
    completed = fx->Complete.Subscribe([this] { ++completes; });
  }

  // Looks only at the coins the flight still lists, so it is zero once a cleanup has emptied the
  // list.
  int Flying() const {
    int flying = 0;
    for (const FlightCoin* coin : fx->Coins()) flying += coin->IsFlying() ? 1 : 0;
    return flying;
  }

  // The scene owns these three objects; the pointers are good only until the base's TearDown.
  engine::UiRect* source = nullptr;
  engine::UiRect* target = nullptr;
  FlightCoinFX* fx = nullptr;
  // Neither counter is reset by Build, so both add up over the whole case.
  int landed = 0;
  int completes = 0;
  std::vector<engine::Subscription> subscriptions;
  engine::Subscription completed;
};

TEST_F(CoinFlightTest, ARunReleasesItsCoinsInBatchesAboutATenthOfASecondApart) {
  fx->DoAnimation();
  int firstBatchFrame = -1;
  std::vector<float> batchTimes;
  int before = 0;
  // Sixty frames are one second, well past four batches at about 0, 0.1, 0.2 and 0.3 s.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    if (fx->SpawnedCoins() == before) continue;
    if (firstBatchFrame < 0) firstBatchFrame = frame;
    batchTimes.push_back(engine::Time::GameTime());
    EXPECT_EQ(fx->SpawnedCoins() - before, 5);
    before = fx->SpawnedCoins();
  }
  EXPECT_EQ(firstBatchFrame, 0) << "the first batch comes on the run's first frame";
  ASSERT_EQ(batchTimes.size(), 4u);
  // A batch can only come on a frame, so the tolerance is 0.02 s plus one frame of 1/60 s: gaps
  // from about 0.063 to 0.137 s pass.
  for (std::size_t i = 1; i < batchTimes.size(); ++i)
    EXPECT_NEAR(batchTimes[i] - batchTimes[i - 1], 0.1f, 0.02f + 1.f / 60.f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(fx->IsRunning());
  EXPECT_EQ(fx->Coins().size(), 20u);
}

TEST_F(CoinFlightTest, ALastSmallerBatchCompletesTheRunBeforeItsCoinsLand) {
  // Seven coins in batches of five make 5 and then 2.
  Build({.coinsToSpawn = 7});
  fx->DoAnimation();
  std::vector<int> batches;
  int before = 0;
  // The last pass is the frame on which Complete comes, and the batch released on that frame is
  // still recorded.
  while (completes == 0) {
    Step();
    if (fx->SpawnedCoins() != before) batches.push_back(fx->SpawnedCoins() - before);
    before = fx->SpawnedCoins();
  }
  EXPECT_THAT(batches, ::testing::ElementsAre(5, 2));
  EXPECT_EQ(landed, 0) << "Complete comes with the last batch, before its coins land";
  Step(60);
  EXPECT_EQ(landed, 7);
  EXPECT_EQ(Flying(), 0);
  // Landed coins stay in the flight's list, and the pool keeps their objects, switched off, so
  // they can still be read here.
  for (const FlightCoin* coin : fx->Coins()) {
    EXPECT_FALSE(coin->IsCommissioned()) << "a landed coin is back in its pool";
    EXPECT_FALSE(coin->sceneObject().ActiveSelf());
  }
}

TEST_F(CoinFlightTest, CoinsStandStillWhileTheyAppearThenLandWhereTheDestinationIsNow) {
  Build({.coinsToSpawn = 1});
  fx->DoAnimation();
  Step();
  FlightCoin& coin = *fx->Coins().at(0);
  const glm::vec2 start = coin.Position();
  const glm::vec2 reward = UiPoint::PivotOnScreen(*source);
  // The coin appears scattered around the reward's pivot, up to 100 to each side on either axis.
  EXPECT_LE(glm::abs(start - reward).x, 100.f);
  EXPECT_LE(glm::abs(start - reward).y, 100.f);
  Step(3);
  EXPECT_EQ(coin.Position(), start) << "still during its fade-in";

  // From (-80, -80) to (-300, -200): the destination shifts by 220 to the left and 120 down.
  target->SetAnchoredPosition({-300.f, -200.f});  // the wallet moves mid-flight
  const glm::vec2 moved = UiPoint::PivotOnScreen(*target);
  glm::vec2 last = coin.Position();
  // When the loop ends, last holds the place before the landing frame and the coin its final one.
  while (coin.IsFlying()) {
    last = coin.Position();
    Step();
  }
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(glm::distance(coin.Position(), moved), 0.f, 0.01f);
  // The coin must have come nearer to the new place before it landed, not jumped there from its
  // start on the last frame.
  EXPECT_LT(glm::distance(last, moved), glm::distance(start, moved));
}

TEST_F(CoinFlightTest, CleanupRecallsTheCoinsInFlightAtOnceWithoutLanding) {
  Build({.coinsToSpawn = 5});  // one batch: the spawner itself goes on after a cleanup
  fx->DoAnimation();
  Step(3);
  // A copy of the list, since the cleanup empties the flight's own and the recalled coins are
  // looked at afterwards.
  const std::vector<FlightCoin*> released = fx->Coins();
  ASSERT_GT(Flying(), 0);
  SignalExt::Fire(Hub::Cleanup);
  EXPECT_TRUE(fx->Coins().empty());
  for (const FlightCoin* coin : released) {
    EXPECT_FALSE(coin->IsCommissioned());
    EXPECT_FALSE(coin->IsFlying());
  }
  // A second is longer than a flight takes, so a coin that was still on its way would have landed
  // by now.
  Step(60);
  EXPECT_EQ(landed, 0);
}

TEST_F(CoinFlightTest, ALaterRunReusesTheLandedCoins) {
  fx->DoAnimation();
  // Two seconds let all twenty coins land, so the second run finds the whole set in the pool.
  Step(120);
  fx->DoAnimation();
  Step(120);
  EXPECT_EQ(landed, 40);
  EXPECT_EQ(completes, 2);
  // Forty landings from twenty objects: without reuse the pool would have made forty.
  EXPECT_EQ(pooler->GetTotalObjectCount(CurrencyBuilder::CoinTemplate()), 20)
      << "the second run takes the landed coins again";
}

TEST_F(CoinFlightTest, ABatchBelowOneReleasesNothingAndTheRunNeverCompletes) {
  // Only the batch size changes; the run still has its default twenty coins to release and cannot
  // reach them.
  Build({.coinSpawnBatch = 0});
  fx->DoAnimation();
  Step(60);
  EXPECT_EQ(fx->SpawnedCoins(), 0);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(fx->IsRunning());
}

// A flight without one of its references is refused when it is created, naming the reference,
// not at its first run.
TEST_F(CoinFlightTest, AMissingReferenceIsNamedWhenTheFlightIsCreated) {
  using Wiring = FlightCoinFX::Wiring;
  // A complete wiring, from which each case below clears one reference, so the message can name
  // only that one.
  const Wiring whole{.coinTemplate = &CurrencyBuilder::CoinTemplate(),
                     .coinStart = source,
                     .coinDestination = target,
                     .attachToTrm = &canvas->transform()};
  struct Case {
    const char* named;
    void (*clear)(Wiring&);
  };
  const Case cases[] = {{"_coinTemplate", [](Wiring& w) { w.coinTemplate = nullptr; }},
                        {"_coinStart", [](Wiring& w) { w.coinStart = nullptr; }},
                        {"_coinDestination", [](Wiring& w) { w.coinDestination = nullptr; }},
                        {"_attachToTrm", [](Wiring& w) { w.attachToTrm = nullptr; }}};
  for (const Case& c : cases) {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Broken Flight", canvas);
    object.AddComponent<engine::DestroyNotifier>();
    // A fresh copy each time round, or the references cleared earlier would still be missing.
    Wiring wiring = whole;
    c.clear(wiring);
    EXPECT_THAT([&] { object.AddComponent<FlightCoinFX>(wiring); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::StrEq(
                    std::string("FlightCoinFX:: (Broken Flight) ") + c.named + " is not set")));
    engine::Scene::Current().Destroy(object);
  }
}

// The coin keeps its UiRect from creation on; a coin made without one is refused then, by name,
// not in the middle of its first flight.
TEST_F(CoinFlightTest, ACoinWithoutAUiRectIsRefusedWhenItIsCreated) {
  // CreateObject makes a plain object, where UiBuilder::CreateRect would have given it the UiRect.
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Bare Coin", canvas);
  EXPECT_THAT([&] { object.AddComponent<FlightCoin>(FlightCoin::Wiring{}); },
              ::testing::ThrowsMessage<std::logic_error>(
                  ::testing::StrEq("FlightCoin:: (Bare Coin) the coin has no UiRect")));
  engine::Scene::Current().Destroy(object);
}

}  // namespace
