/*
 * Fades a UiGroup between its A and B ends through ABCanvasFader and checks alpha, switches,
 * events and state against frame counts. Start builds a scene from the wiring a test has
 * configured, then subscribes to both reached events, which append a letter to `reached`; the test
 * drives the fader, steps the host and reads the results back. A test that uses the fixture's
 * pointers must call Start first, as they are null until then. The expected numbers count 60
 * frames to the second, so a rate of 1 takes 60 frames and a delay of 0.25 s takes 15.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/tweeners/ABCanvasFader.h"
#include "tests/game/ui/tweeners/TweenerTest.h"

namespace {

// A screen: a root object switched by the fader and a group on it.
class ABCanvasFaderTest : public TweenerTest {
 protected:
  void Start(const std::function<void(ABCanvasFader::Wiring&)>& configure = {}) {
    StartHost([&](engine::Scene& scene) {
      root = &scene.CreateObject("Screen");
      group = &root->AddComponent<engine::UiGroup>();
      ABCanvasFader::Wiring wiring{.cg = group, .cgGO = root};
      // Runs after the references are set and before the fader exists, so a test can change any
      // field and the fader is created with the result.
      if (configure) configure(wiring);
      // On an object of its own, so that switching `root` off does not switch off the fader that
      // has to go on stepping.
      fader = &scene.CreateObject("Fader").AddComponent<ABCanvasFader>(wiring);
    });
    // Subscribed once the host has started: an event published during the start would not be
    // recorded.
    aReached = fader->AReached.Subscribe([this] { reached += "A"; });
    bReached = fader->BReached.Subscribe([this] { reached += "B"; });
  }
  // Frames until the next reached event, at most `limit`.
  int FramesUntilReached(int limit = 200) {
    // Compares lengths, not contents, so that it can be called repeatedly while `reached` keeps
    // growing, as the loop test does.
    const std::size_t before = reached.size();
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (reached.size() > before) return frame;
    }
    // No test expects a negative count, so a timeout fails the EXPECT_NEAR it is fed to.
    return -1;
  }

  engine::SceneObject* root = nullptr;
  engine::UiGroup* group = nullptr;
  ABCanvasFader* fader = nullptr;
  engine::Subscription aReached, bReached;
  std::string reached;
};

TEST_F(ABCanvasFaderTest, DefaultsFadeInAtOneAlphaUnitPerSecond) {
  Start();
  // Neither end's alpha, so the 0 below can only come from DoB itself.
  group->SetAlpha(0.6f);
  fader->DoB();
  EXPECT_EQ(group->Alpha(), 0.f);  // from A's alpha at once
  EXPECT_TRUE(group->BlocksRaycasts());
  Step(30);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
  float lastAlpha = group->Alpha();
  // Up to 40 more frames after the first 30, enough for the 60 of a full fade. The alpha is taken
  // before each step, so lastAlpha ends as the value one frame before the event.
  for (int frame = 0; frame < 40 && reached.empty(); ++frame) {
    lastAlpha = group->Alpha();
    Step();
  }
  EXPECT_EQ(reached, "B");
  EXPECT_EQ(group->Alpha(), 1.f);  // reached on the first frame it is exactly 1
  EXPECT_LT(lastAlpha, 1.f);
  EXPECT_EQ(fader->CurrentState(), ABState::BState);
  EXPECT_FALSE(fader->IsRunning());
  // The event must not be repeated while the fader rests in B.
  Step(5);
  EXPECT_EQ(reached, "B");
}

TEST_F(ABCanvasFaderTest, RestartsFromTheOtherEndsAlphaWhenInterrupted) {
  Start();
  fader->DoB();
  Step(30);
  fader->DoA();
  EXPECT_EQ(group->Alpha(), 1.f);  // B's alpha, not the 0.5 it had reached
  EXPECT_FALSE(group->BlocksRaycasts());
  // A full 60 frames, because the way back starts from 1; from the interrupted 0.5 it would take
  // only 30.
  const int frames = FramesUntilReached();
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(reached, "A");
  EXPECT_EQ(group->Alpha(), 0.f);
}

TEST_F(ABCanvasFaderTest, LoopTurnsAtEveryEnd) {
  Start([](ABCanvasFader::Wiring& f) {
    f.loop = true;
    f.durationSpeedToA = 2.f;  // half a second back down
  });
  fader->DoB();
  // The turns at both ends come from the loop alone: DoB is called once, and the three waits see
  // 60 frames up, 30 down at a rate of 2, and 60 up again.
  EXPECT_NEAR(FramesUntilReached(), 60, 1);
  EXPECT_EQ(group->Alpha(), 1.f);  // the turn to A starts from B's alpha, already there
  EXPECT_NEAR(FramesUntilReached(), 30, 1);
  EXPECT_NEAR(FramesUntilReached(), 60, 1);
  EXPECT_EQ(reached, "BAB");
  EXPECT_EQ(fader->CurrentState(), ABState::BState);
}

TEST_F(ABCanvasFaderTest, ForcedJumpsStopAndApplySwitchesButKeepTheState) {
  Start([](ABCanvasFader::Wiring& f) {
    f.disableGOOnA = true;
    f.disableInteractivityOnA = true;
    f.enableGOOnB = true;
    f.enableInteractivityOnB = true;
  });
  fader->DoB();
  // About a third of the way, so ForceA has a running transition to stop.
  Step(20);
  fader->ForceA();
  EXPECT_EQ(group->Alpha(), 0.f);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
  EXPECT_EQ(fader->CurrentState(), ABState::AState);  // the initial state, untouched
  // Longer than the 60 frames of a whole fade: a transition that had survived the jump would show
  // in the alpha and in `reached`.
  Step(90);
  EXPECT_EQ(group->Alpha(), 0.f);  // stopped
  EXPECT_EQ(reached, "");

  fader->ForceB();
  EXPECT_EQ(group->Alpha(), 1.f);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(group->Interactable());
  EXPECT_EQ(fader->CurrentState(), ABState::AState);  // forced jumps do not reach a state
}

TEST_F(ABCanvasFaderTest, SwitchesApplyAtTheStartAndAgainAtTheEnd) {
  Start([](ABCanvasFader::Wiring& f) { f.enableGOOnB = true; });
  root->SetActive(false);
  fader->DoB();
  EXPECT_TRUE(root->ActiveSelf());
  // Undoes what the start applied; only a second application at the end can bring both back.
  root->SetActive(false);
  group->SetBlocksRaycasts(false);
  FramesUntilReached();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(ABCanvasFaderTest, DelayWaitsThenTimedTypesRunOnEngineTime) {
  struct Case {
    const char* name;
    TweenType type;
    float duration;
    int frames;  // from the end of the delay to the reached state
  };
  // For these types durationSpeedToB is a time in seconds: 0.5 gives 30 frames, where the default
  // type would read it as a rate and need 120.
  const Case cases[] = {{"lerp", TweenType::Lerp, 0.5f, 30},
                        {"custom curve", TweenType::CustomCurve, 0.5f, 30},
                        {"zero duration ends at once", TweenType::Lerp, 0.f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([&](ABCanvasFader::Wiring& f) {
      f.tweenType = c.type;
      f.durationSpeedToB = c.duration;
      f.delayBeforeB = 0.25f;
      f.customCurve = engine::Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    });
    fader->DoB();
    // The delay of 0.25 s is 15 frames, so one is left.
    Step(14);  // inside the delay
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(reached, "");
    const int frames = FramesUntilReached();  // the delay ends on the first of these
    // One more than the case's count for the frame that ends the delay: 31 for half a second, 2
    // for a zero duration, give or take one for rounding in the summed frame times.
    EXPECT_NEAR(frames, c.frames + 1, 1);
    EXPECT_EQ(group->Alpha(), 1.f);
    EXPECT_EQ(fader->CurrentState(), ABState::BState);
    // Gives each case a host of its own and runs TearDown's log check on the old one. `reached`
    // belongs to the fixture and outlives the host, so it is cleared by hand.
    TearDown();
    SetUp();
    reached.clear();
  }
}

TEST_F(ABCanvasFaderTest, InOutBackFailsOnItsFirstMovingFrameAndIsDropped) {
  Start([](ABCanvasFader::Wiring& f) {
    f.tweenType = TweenType::InOutBack;
    f.delayBeforeB = 0.1f;
  });
  fader->DoB();
  // The delay of 0.1 s is 6 frames; the two steps further down go past it and into the first
  // moving frame.
  Step(5);  // waiting: nothing moves, nothing fails
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);
  Step(2);
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(LogLines().Contains("[Update] Unhandled ex:: TweenExt:: DoOperation for float"));
  Step(30);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);  // dropped, not called again
  // Still the alpha DoB set at the start, as the failing frame wrote nothing.
  EXPECT_EQ(group->Alpha(), 0.f);
  EXPECT_EQ(reached, "");
}

TEST_F(ABCanvasFaderTest, AutoRunOnEnableAndStopOnDisable) {
  Start([](ABCanvasFader::Wiring& f) { f.autoRun = true; });
  Step(30);
  // The tolerance is a little over one frame of fading (1/60, about 0.017), so the run may be a
  // frame off from the start of the count.
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
  fader->SetEnabled(false);
  const float held = group->Alpha();
  Step(60);
  EXPECT_EQ(group->Alpha(), held);
  fader->SetEnabled(true);  // runs from the start again
  EXPECT_EQ(group->Alpha(), 0.f);
  EXPECT_NEAR(FramesUntilReached(), 60, 1);
}

// Refused when it is created, not at the first transition that needs the reference.
TEST_F(ABCanvasFaderTest, AMissingReferenceIsNamedWhenTheFaderIsCreated) {
  struct Case {
    bool withGroup;
    bool switchesTheObject;
    const char* message;
  };
  // The first case needs only the group, as no switch uses the object; the second has its group,
  // but disableGOOnA makes cgGO required too.
  const Case cases[] = {{false, false, "ABCanvasFader:: (Hud) _cg is not set"},
                        {true, true, "ABCanvasFader:: (Hud) _cgGO is not set"}};
  std::vector<engine::SceneObject*> huds;
  StartHost([&](engine::Scene& scene) {
    for (const Case& c : cases) {
      engine::SceneObject& hud = scene.CreateObject("Hud");
      // Inactive while the fader is added, which puts its check off until SetActive(true). The
      // host can then start with both huds, and each error is caught separately.
      hud.SetActive(false);
      hud.AddComponent<ABCanvasFader>(
          ABCanvasFader::Wiring{.cg = c.withGroup ? &hud.AddComponent<engine::UiGroup>() : nullptr,
                                .disableGOOnA = c.switchesTheObject});
      huds.push_back(&hud);
    }
  });
  // The huds were added in the order of the cases, so one index serves both.
  for (std::size_t i = 0; i < huds.size(); ++i) {
    try {
      huds[i]->SetActive(true);
      ADD_FAILURE() << "accepted: " << cases[i].message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), cases[i].message);
    }
  }
}

}  // namespace
