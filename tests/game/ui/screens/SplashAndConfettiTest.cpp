/*
 * Covers two pieces built beside the fixture's screens: a blocker that swallows touches while the
 * splash shows, and confetti cannons that play on a win. Each case builds its piece in the running
 * scene, changes the splash flag or fires a signal, steps frames and reads the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/ui/screens/Confetti.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/ScreenBuilder.h"
#include "game/ui/screens/SplashScreenBlocker.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

using SplashAndConfettiTest = ScreensFixture;

TEST_F(SplashAndConfettiTest, TheSplashBlockerSwallowsTouchesUntilTheSplashIsOverAndALittleMore) {
  engine::Application::SetSplashShowing(true);
  SplashScreenBlocker& blocker = ScreenBuilder::BuildSplashBlocker(engine::Scene::Current());
  Announce(0);
  RunFor(1.f);
  EXPECT_FALSE(blocker.CountdownRunning());
  Press(*lobby->PlayBtn());
  EXPECT_THAT(published, IsEmpty()) << "the splash is showing";
  // What the update systems read after the blocker's update, steering and merging included.
  engine::Input::InjectPointerDown({540.f, 960.f});
  Step();
  EXPECT_FALSE(engine::Input::PointerDown());
  // Pairs with the press above, so no finger is still held down when the splash ends.
  engine::Input::InjectPointerUp({540.f, 960.f});

  engine::Application::SetSplashShowing(false);
  Step();
  EXPECT_TRUE(blocker.CountdownRunning());
  // 0.08 s falls short of the 0.1 s wait, and 0.08 + 0.04 = 0.12 s goes past it.
  RunFor(0.08f);
  EXPECT_TRUE(blocker.sceneObject().ActiveSelf());
  RunFor(0.04f);
  EXPECT_FALSE(blocker.sceneObject().ActiveSelf()) << "0.1 s after the splash";
  Press(*lobby->PlayBtn());
  EXPECT_THAT(published, SizeIs(1));
  // The same touch that was swallowed during the splash now gets through.
  engine::Input::InjectPointerDown({540.f, 960.f});
  Step();
  EXPECT_TRUE(engine::Input::PointerDown());
}

TEST_F(SplashAndConfettiTest, ConfettiPlaysEveryCannonOnAWin) {
  engine::SceneObject& camera = engine::Scene::Current().CreateObject("Camera");
  Confetti& confetti = ScreenBuilder::BuildConfetti(camera);
  ASSERT_THAT(confetti.Confetties(), SizeIs(2));
  // Checked before the signal, so that playing afterwards can be put down to the win.
  for (const engine::ParticleSystem* cannon : confetti.Confetties())
    EXPECT_FALSE(cannon->IsPlaying());
  SignalExt::Fire(Hub::LevelComplete);
  Step();
  for (const engine::ParticleSystem* cannon : confetti.Confetties()) {
    EXPECT_TRUE(cannon->IsPlaying());
    // A cannon could report that it plays without emitting anything, hence the count after one
    // frame.
    EXPECT_GT(cannon->ParticleCount(), 0);
  }
}

}  // namespace
