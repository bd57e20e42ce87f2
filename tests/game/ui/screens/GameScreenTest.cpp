#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/currency/SoftCurrencyPanel.h"
#include "game/ui/screens/GameScreen.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

// The HUD following a body placed by the squad, with the squad's default tuning published
// (top speed 6, steps of 0.5 from 1, fever of 5 s): the gauge's target is the speed gained
// over the five units between the start and the top speed.
class GameScreenTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    Announce(0);
    body = &MakeBody();
    SignalExt::Fire(Hub::UpdateMaxSpeed, 6.f);
    SignalExt::Fire(Hub::UpdateSpeedStep, 0.5f);
    SignalExt::Fire(Hub::UpdateStartSpeed, 1.f);
    SignalExt::Fire(Hub::UpdateFeverDuration, 5.f);
    SignalExt::Fire(Hub::UpdateStrongest, body);
    SignalExt::Fire(Hub::GameStarted);
  }
  float Fill() const { return hud->FeverScale()->FillAmount(); }
  void SpeedGates(int count) {
    for (int i = 0; i < count; ++i) SignalExt::Fire(body->IncreaseSpeed);
  }

  PlayerBody* body = nullptr;
};

TEST_F(GameScreenTest, ShowsOnStartAndHidesOnEveryEndOfTheRun) {
  EXPECT_TRUE(hud->IsActive());
  EXPECT_TRUE(hud->Root()->ActiveInHierarchy());
  EXPECT_EQ(Fill(), 0.f);
  for (Signal<>* end : {&Hub::LevelComplete, &Hub::LevelFailed, &Hub::RequestLobbyTransition}) {
    SignalExt::Fire(Hub::GameStarted);
    ASSERT_TRUE(hud->IsActive());
    SignalExt::Fire(*end);
    EXPECT_FALSE(hud->IsActive());
    EXPECT_FALSE(hud->Root()->ActiveInHierarchy());
  }
}

TEST_F(GameScreenTest, TheGaugeGlidesToEachSpeedStepAndStops) {
  SpeedGates(1);  // 0.5 of 5: a tenth
  EXPECT_FLOAT_EQ(hud->NewScaleValue(), 0.1f);
  RunFor(0.05f);
  EXPECT_NEAR(Fill(), 0.05f, 0.02f) << "one fill unit per second";
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(Fill(), 0.1f) << "snapped to the target when reached";
  EXPECT_FALSE(hud->GaugeMoving());

  SignalExt::Fire(body->DecreaseSpeed);
  EXPECT_FLOAT_EQ(hud->NewScaleValue(), 0.f);
  RunFor(0.2f);
  EXPECT_LE(Fill(), 0.f + 1e-6f);
  EXPECT_FALSE(hud->GaugeMoving());
  SpeedGates(2);  // after a decrease, an increase still runs to its own target: 1 of 5
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

// Ten gates take the body from 1 to its top speed of 6, where its fever starts: the gauge is
// full, drains over the fever, and the fever's end leaves it empty.
TEST_F(GameScreenTest, FeverFillsTheGaugeAndDrainsItOverTheFever) {
  SpeedGates(10);
  EXPECT_TRUE(hud->InFever());
  EXPECT_EQ(Fill(), 1.f);
  RunFor(2.5f);
  EXPECT_NEAR(Fill(), 0.5f, 0.03f);
  RunFor(2.7f);
  EXPECT_FALSE(hud->InFever());
  EXPECT_FLOAT_EQ(hud->NewScaleValue(), 0.f);
  EXPECT_LE(Fill(), 0.02f);
  RunFor(0.1f);
  EXPECT_FALSE(hud->GaugeMoving());
}

TEST_F(GameScreenTest, TheTopSpeedTargetsMoreThanFullAndIgnoresFurtherGates) {
  SignalExt::Fire(Hub::UpdateMaxSpeed, 100.f);  // no fever from the body: the HUD's count alone
  SpeedGates(11);                               // 5.5
  // The top speed back at 6 for the HUD; a new start speed restarts the body's own count, so
  // the body still stays out of fever.
  SignalExt::Fire(Hub::UpdateMaxSpeed, 6.f);
  SignalExt::Fire(Hub::UpdateStartSpeed, 1.f);
  SpeedGates(1);
  EXPECT_FLOAT_EQ(hud->CurrentSpeed(), 6.f);
  EXPECT_FLOAT_EQ(hud->NewScaleValue(), 1.2f);
  RunFor(1.5f);
  EXPECT_EQ(Fill(), 1.f) << "the image shows 1.2 as full";
  SpeedGates(1);
  EXPECT_FLOAT_EQ(hud->CurrentSpeed(), 6.f) << "ignored at the top speed";
  SignalExt::Fire(body->Fall);
  EXPECT_EQ(hud->CurrentSpeed(), 0.f);
}

TEST_F(GameScreenTest, ABodyFollowedBeforeKeepsItsSpeedCountWhenStrongestAgain) {
  SpeedGates(2);
  PlayerBody& other = MakeBody();
  SignalExt::Fire(Hub::UpdateStrongest, &other);
  EXPECT_EQ(hud->FollowedBody(), &other);
  EXPECT_EQ(hud->CurrentSpeed(), 0.f) << "a new body starts from nothing";
  SignalExt::Fire(other.IncreaseSpeed);
  SignalExt::Fire(Hub::UpdateStrongest, body);
  EXPECT_EQ(hud->FollowedBody(), &other) << "a body followed before changes nothing";
  EXPECT_FLOAT_EQ(hud->CurrentSpeed(), 0.5f);
  SignalExt::Fire(body->IncreaseSpeed);  // still subscribed
  EXPECT_FLOAT_EQ(hud->CurrentSpeed(), 1.f);
}

TEST_F(GameScreenTest, EachAnnouncementResetsTheWalletToTheBalance) {
  PlayerProfile::SetSoftCurrency(75);
  hud->SoftCurrencyPanel()->SetValue(3);
  Announce(1);
  EXPECT_EQ(hud->SoftCurrencyPanel()->ValueText().Text(), "75");
}

}  // namespace
