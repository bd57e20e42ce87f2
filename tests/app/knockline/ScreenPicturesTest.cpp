#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/knockline/ScreenPictures.h"
#include "engine/core/Time.h"
#include "framework/signals/Hub.h"
#include "game/content/SoundsDef.h"
#include "tests/support/CleanStartTest.h"

namespace {

using ::testing::Optional;

class ScreenPicturesTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    pictures.Subscribe(&moments);
  }
  void At(double seconds) {
    engine::Time::BeginFrame(float(seconds - engine::Time::GameTime()), seconds);
  }

  Signal<SoundBank::Which> moments;  // the game's sounds as they play
  ScreenPictures pictures;
};

TEST_F(ScreenPicturesTest, EachScreenIsTakenOnceAfterItHadTimeToComeIn) {
  At(1.0);
  Hub::RequestLobbyTransition.OnNext();
  EXPECT_EQ(pictures.Due(1.5), std::nullopt) << "the lobby is still coming in";
  EXPECT_THAT(pictures.Due(2.0), Optional(std::string("lobby.png")));
  EXPECT_EQ(pictures.Due(2.1), std::nullopt) << "once";

  At(10.0);
  Hub::GameStarted.OnNext();
  EXPECT_THAT(pictures.Due(12.0), Optional(std::string("run.png")));
  At(20.0);
  Hub::RequestLobbyTransition.OnNext();  // the next lobby: already pictured
  Hub::LevelComplete.OnNext();
  EXPECT_THAT(pictures.Due(21.6), Optional(std::string("win.png")));
  EXPECT_FALSE(pictures.ScreensTaken()) << "no level failed yet";
}

// A screen that leaves before its picture was due is taken at once, still showing; a screen
// that came meanwhile waits its own time.
TEST_F(ScreenPicturesTest, AScreenLeavingEarlyIsTakenAtOnceAndTheNextWaitsItsTurn) {
  At(1.0);
  Hub::RequestLobbyTransition.OnNext();
  At(1.3);
  Hub::GameStarted.OnNext();
  EXPECT_THAT(pictures.Due(1.3), Optional(std::string("lobby.png")));
  EXPECT_EQ(pictures.Due(2.0), std::nullopt);
  EXPECT_THAT(pictures.Due(3.3), Optional(std::string("run.png")));
  At(4.0);
  Hub::LevelFailed.OnNext();
  Hub::LevelComplete.OnNext();  // the fail screen's picture is taken at once
  EXPECT_THAT(pictures.Due(4.0), Optional(std::string("fail.png")));
  EXPECT_THAT(pictures.Due(5.6), Optional(std::string("win.png")));
  EXPECT_TRUE(pictures.ScreensTaken());
}

// A moment is pictured a little after its sound, once, and waits for the screen being taken
// rather than hurrying it; a sound that is no moment of its own takes no picture.
TEST_F(ScreenPicturesTest, TheFirstMergeGateFeverAndHitArePicturedAMomentAfterTheirSound) {
  At(1.0);
  Hub::RequestLobbyTransition.OnNext();
  moments.OnNext(&SoundsDef::merge);
  EXPECT_EQ(pictures.Due(1.05), std::nullopt);
  EXPECT_THAT(pictures.Due(2.0), Optional(std::string("lobby.png"))) << "not hurried by the merge";
  EXPECT_THAT(pictures.Due(2.0), Optional(std::string("merge.png")));
  At(3.0);
  moments.OnNext(&SoundsDef::merge);
  moments.OnNext(&SoundsDef::click);
  EXPECT_EQ(pictures.Due(4.0), std::nullopt) << "the first merge only; a click is no moment";

  At(10.0);
  Hub::GameStarted.OnNext();
  EXPECT_THAT(pictures.Due(12.0), Optional(std::string("run.png")));
  At(13.0);
  moments.OnNext(&SoundsDef::speedGate);
  EXPECT_EQ(pictures.Due(13.1), std::nullopt);
  EXPECT_THAT(pictures.Due(13.4), Optional(std::string("gate.png")));
  At(14.0);
  moments.OnNext(&SoundsDef::rowHit);
  moments.OnNext(&SoundsDef::feverStart);
  EXPECT_THAT(pictures.Due(14.2), Optional(std::string("hit.png")));
  EXPECT_EQ(pictures.Due(14.2), std::nullopt) << "the fever's answer takes longer to show";
  EXPECT_THAT(pictures.Due(14.7), Optional(std::string("fever.png")));
}

}  // namespace
