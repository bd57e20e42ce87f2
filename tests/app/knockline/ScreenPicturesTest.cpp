#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/knockline/ScreenPictures.h"
#include "engine/core/Time.h"
#include "framework/signals/Hub.h"
#include "tests/support/CleanStartTest.h"

namespace {

using ::testing::Optional;

class ScreenPicturesTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    pictures.Subscribe();
  }
  void At(double seconds) {
    engine::Time::BeginFrame(float(seconds - engine::Time::GameTime()), seconds);
  }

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
  EXPECT_FALSE(pictures.AllTaken()) << "no level failed yet";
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
  EXPECT_TRUE(pictures.AllTaken());
}

}  // namespace
