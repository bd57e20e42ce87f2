/*
 * Checks the code that drives whole groups of tweeners: the list operations of ABTweenerExt, the
 * trigger that sends a list when it is enabled, and the follower that holds a list at one end
 * while another tweener runs. Compose must run inside StartHost; it creates two faders and a mover
 * and points the fixture at them. The tests then read the faders' alpha or state after enough
 * frames to arrive: 15 for a fade and 60 for the mover, at 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/tweeners/ABCanvasFader.h"
#include "game/ui/tweeners/ABLocalMover.h"
#include "game/ui/tweeners/ABTweenerExt.h"
#include "game/ui/tweeners/OnEnableTriggerTweeners.h"
#include "game/ui/tweeners/TweenWhileTweening.h"
#include "tests/game/ui/tweeners/TweenerTest.h"

namespace {

// Two faders on groups of their own, and a mover whose events can be followed.
class DriversTest : public TweenerTest {
 protected:
  ABCanvasFader& MakeFader(engine::Scene& scene, const char* name) {
    engine::SceneObject& object = scene.CreateObject(name);
    // A quarter second each way.
    return object.AddComponent<ABCanvasFader>(
        ABCanvasFader::Wiring{.cg = &object.AddComponent<engine::UiGroup>(),
                              .durationSpeedToA = 4.f,
                              .durationSpeedToB = 4.f});
  }
  void Compose(engine::Scene& scene) {
    faders[0] = &MakeFader(scene, "First");
    faders[1] = &MakeFader(scene, "Second");
    // The mover shifts its own object and gets no B position here; the tests need only its start
    // and its completion.
    engine::SceneObject& moved = scene.CreateObject("Mover");
    mover = &moved.AddComponent<ABLocalMover>(
        ABLocalMover::Wiring{.target = &moved, .timing = {.duration = 1.f}});
  }
  float Alpha(int i) const { return faders[i]->Group()->Alpha(); }
  ABTweenerExt::List Both() const { return {faders[0], faders[1]}; }

  ABCanvasFader* faders[2] = {};
  ABLocalMover* mover = nullptr;
};

TEST_F(DriversTest, ListOperationsReachEveryElementAndNameAMissingOne) {
  StartHost([&](engine::Scene& scene) { Compose(scene); });
  ABTweenerExt::ForceB(Both());
  EXPECT_EQ(Alpha(0), 1.f);
  EXPECT_EQ(Alpha(1), 1.f);
  ABTweenerExt::DoA(Both());
  // Five frames more than the fade needs, so both have arrived.
  Step(20);
  EXPECT_EQ(faders[0]->CurrentState(), ABState::AState);
  EXPECT_EQ(Alpha(1), 0.f);

  ABTweenerExt::List withGap = Both();
  // An empty reference between the two faders. The error counts from zero, so it names this one as
  // 1.
  withGap.insert(withGap.begin() + 1, engine::Weak<ABTweener>());
  try {
    ABTweenerExt::Stop(withGap);
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "ABTweenerExt:: tweener 1 of the list is missing");
  }
}

TEST_F(DriversTest, OnEnableTriggerSendsTheListOnEveryEnabling) {
  for (bool toA : {false, true}) {
    SCOPED_TRACE(toA ? "to A" : "to B");
    OnEnableTriggerTweeners* trigger = nullptr;
    StartHost([&](engine::Scene& scene) {
      Compose(scene);
      engine::SceneObject& object = scene.CreateObject("Trigger");
      // Inactive before the trigger is added, so the first enabling happens in the loop below,
      // after the faders have been put in place.
      object.SetActive(false);
      trigger = &object.AddComponent<OnEnableTriggerTweeners>(
          OnEnableTriggerTweeners::Wiring{.tweeners = Both(), .trueAFalseB = toA});
    });
    const float sent = toA ? 0.f : 1.f;
    for (int enabling = 0; enabling < 2; ++enabling) {
      // Puts the faders at the end opposite to the one the trigger sends them to; otherwise the
      // result could not be told from doing nothing.
      if (toA)
        ABTweenerExt::ForceB(Both());
      else
        ABTweenerExt::ForceA(Both());
      trigger->sceneObject().SetActive(true);
      EXPECT_EQ(Alpha(0), 1.f - sent);  // each restarted from the other end
      Step(20);
      EXPECT_EQ(Alpha(0), sent);
      EXPECT_EQ(Alpha(1), sent);
      // Switched off so that the next round's SetActive(true) is an enabling again.
      trigger->sceneObject().SetActive(false);
    }
    // A fresh host for the other direction; TearDown also checks the log of the one just used.
    TearDown();
    SetUp();
  }
}

TEST_F(DriversTest, TweenWhileTweeningHoldsTheListInBWhileTheFollowedOneRuns) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "plain");
    StartHost([&](engine::Scene& scene) {
      Compose(scene);
      engine::SceneObject& object = scene.CreateObject("Follower");
      object.AddComponent<engine::DestroyNotifier>();
      object.AddComponent<TweenWhileTweening>(TweenWhileTweening::Wiring{
          .eventsTweener = mover, .inverted = inverted, .manipulatedTweeners = Both()});
    });
    const ABState during = inverted ? ABState::AState : ABState::BState;
    const ABState after = inverted ? ABState::BState : ABState::AState;
    // Sets the alpha only: a forced jump leaves a fader's state alone, so the states read below
    // come from fades that have arrived.
    ABTweenerExt::ForceA(Both());
    mover->DoB();
    // The mover is halfway while the 15-frame fades are over, so CurrentState already names the
    // end they are held at.
    Step(30);
    EXPECT_EQ(faders[0]->CurrentState(), during);
    EXPECT_EQ(faders[1]->CurrentState(), during);
    // 80 frames in all: 60 until the mover completes, 15 for the fades that follow, and 5 to
    // spare.
    Step(50);  // the mover completes after a second
    EXPECT_EQ(faders[0]->CurrentState(), after);
    EXPECT_EQ(faders[1]->CurrentState(), after);
    TearDown();
    SetUp();
  }
}

TEST_F(DriversTest, TweenWhileTweeningWithoutAFollowedTweenerFailsAtCreation) {
  // The error is thrown while the scene is composed and comes out through StartHost. The notifier
  // is there as in the working setup, so its absence is not what is being tested.
  EXPECT_THROW(StartHost([&](engine::Scene& scene) {
                 engine::SceneObject& object = scene.CreateObject("Follower");
                 object.AddComponent<engine::DestroyNotifier>();
                 object.AddComponent<TweenWhileTweening>(TweenWhileTweening::Wiring{});
               }),
               std::logic_error);
}

}  // namespace
