/*
 * Runs the tweeners that map one progress value onto a property (position, offsets, size, colour,
 * alpha, scale or angle), and the free-running Rotator. Each test composes its own scene, starts a
 * transition or forces an end, steps the host and reads the property from the object. Together
 * they cover the timing these tweeners have in common: interruption, loops, events and stopping.
 * At 60 frames to the second a one-second transition takes 60 frames, and the tests step one frame
 * more where the exact end value matters, since summed frame times may fall just short.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABAlphaSpriteTweener.h"
#include "game/ui/tweeners/ABAnchoredMover.h"
#include "game/ui/tweeners/ABColorTweener.h"
#include "game/ui/tweeners/ABCurveRotatorZ.h"
#include "game/ui/tweeners/ABLocalMover.h"
#include "game/ui/tweeners/ABMover.h"
#include "game/ui/tweeners/ABOffsetTweener.h"
#include "game/ui/tweeners/ABRectTrmSizeTweener.h"
#include "game/ui/tweeners/ABScaler.h"
#include "game/ui/tweeners/Rotator.h"
#include "tests/game/ui/tweeners/TweenerTest.h"

namespace {

class ProgressTweenersTest : public TweenerTest {};

// The first four tweeners sit on one element, and three of them write to the same UiRect. Each is
// therefore checked right after it is driven, before the next one overwrites the layout.
TEST_F(ProgressTweenersTest, EachMemberMapsProgressOntoItsProperty) {
  engine::UiRect* rect = nullptr;
  engine::Image* image = nullptr;
  ABAnchoredMover* anchored = nullptr;
  ABOffsetTweener* offsets = nullptr;
  ABRectTrmSizeTweener* size = nullptr;
  ABColorTweener* color = nullptr;
  ABAlphaSpriteTweener* sprites = nullptr;
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Element");
    rect = &object.AddComponent<engine::UiRect>();
    image = &object.AddComponent<engine::Image>();
    anchored = &object.AddComponent<ABAnchoredMover>(
        ABAnchoredMover::Wiring{.rect = rect, .bPosition = {100.f, -50.f}});
    offsets = &object.AddComponent<ABOffsetTweener>(ABOffsetTweener::Wiring{
        .rect = rect, .bOffsetMin = {10.f, 10.f}, .bOffsetMax = {30.f, 50.f}});
    size = &object.AddComponent<ABRectTrmSizeTweener>(ABRectTrmSizeTweener::Wiring{
        .rect = rect, .bSize = {200.f, 80.f}, .timing = {.duration = 1.f}});
    color = &object.AddComponent<ABColorTweener>(
        ABColorTweener::Wiring{.graphic = image, .bColor = {1.f, 0.f, 0.f, 1.f}});
  });
  anchored->ForceB();
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(100.f, -50.f));
  // Unlike ABCanvasFader, a forced jump here does set the state.
  EXPECT_EQ(anchored->CurrentState(), ABState::BState);
  offsets->ForceB();
  EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.f, 10.f));
  EXPECT_EQ(rect->OffsetMax(), glm::vec2(30.f, 50.f));
  size->DoB();
  EXPECT_TRUE(size->IsRunning());
  Step(30);
  // Half of 200 after half of the second. One frame adds about 3.3, so the tolerance of 1 also
  // catches a transition that is a frame early or late.
  EXPECT_NEAR(rect->SizeDelta().x, 100.f, 1.f);
  Step(31);
  EXPECT_EQ(rect->SizeDelta(), glm::vec2(200.f, 80.f));
  EXPECT_FALSE(size->IsRunning());
  color->ForceB();
  EXPECT_EQ(image->Color(), glm::vec4(1.f, 0.f, 0.f, 1.f));
  color->ForceA();
  // No aColor was given: the default A end is white with zero alpha.
  EXPECT_EQ(image->Color(), glm::vec4(1.f, 1.f, 1.f, 0.f));

  // A sprite list: every sprite follows, with OnTween on each animated frame.
  engine::Image* lastSprite = nullptr;
  // Starting a second host drops the first one with its scene, so rect, image and the tweeners on
  // them must not be used from here on.
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Sprites");
    ABAlphaSpriteTweener::Wiring wiring;
    for (int i = 0; i < 2; ++i) {
      // Ends up as the second sprite; checking that one shows that the list is followed to its
      // end.
      lastSprite = &scene.CreateObject("Sprite", &object).AddComponent<engine::Image>();
      wiring.sprites.push_back(lastSprite);
    }
    sprites = &object.AddComponent<ABAlphaSpriteTweener>(std::move(wiring));
  });
  int tweens = 0;
  engine::Subscription sub = sprites->OnTween.Subscribe([&] { ++tweens; });
  sprites->ForceA();
  sprites->DoB();
  // Ten frames more than the default half second, so an OnTween that went on after the end would
  // push the count out of range.
  Step(40);
  EXPECT_EQ(lastSprite->Alpha(), 1.f);
  EXPECT_NEAR(tweens, 30, 1);  // half a second of frames, none after the end
}

// Each member is refused when created without what it moves, naming the missing field.
TEST_F(ProgressTweenersTest, AMemberWithoutItsReferenceNamesItAtCreation) {
  struct Case {
    std::string named;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*add)(engine::SceneObject&);
  };
  const Case cases[] = {
      {"_target", [](engine::SceneObject& o) { o.AddComponent<ABScaler>(ABScaler::Wiring{}); }},
      {"_rect",
       [](engine::SceneObject& o) { o.AddComponent<ABAnchoredMover>(ABAnchoredMover::Wiring{}); }},
      {"_graphic",
       [](engine::SceneObject& o) { o.AddComponent<ABColorTweener>(ABColorTweener::Wiring{}); }},
      {"_rect",
       [](engine::SceneObject& o) { o.AddComponent<ABOffsetTweener>(ABOffsetTweener::Wiring{}); }},
      {"_rect",
       [](engine::SceneObject& o) {
         o.AddComponent<ABRectTrmSizeTweener>(ABRectTrmSizeTweener::Wiring{});
       }},
      {"_target",
       [](engine::SceneObject& o) { o.AddComponent<ABLocalMover>(ABLocalMover::Wiring{}); }},
      {"_pointB",
       [](engine::SceneObject& o) {
         // Target and first point are given, so the check gets as far as the second point.
         o.AddComponent<ABMover>(ABMover::Wiring{.target = &o, .pointA = &o});
       }},
      {"_target",
       [](engine::SceneObject& o) { o.AddComponent<ABCurveRotatorZ>(ABCurveRotatorZ::Wiring{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    try {
      // The check throws while the scene is being composed. The next case's StartHost replaces the
      // host that was left behind.
      StartHost([&](engine::Scene& scene) { c.add(scene.CreateObject("Partial")); });
      ADD_FAILURE() << "created without " << c.named;
    } catch (const std::logic_error& e) {
      // Searches for the part with the object's name and the field, since the text in front of it
      // differs from class to class.
      EXPECT_NE(std::string(e.what()).find("(Partial) " + c.named + " is not set"),
                std::string::npos)
          << e.what();
    }
  }
}

// These tweeners keep their progress when turned round, where ABCanvasFader restarts from the
// other end's value.
TEST_F(ProgressTweenersTest, InterruptedTransitionTurnsBackFromWhereItStands) {
  ABScaler* scaler = nullptr;
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& badge = scene.CreateObject("Badge");
    scaler = &badge.AddComponent<ABScaler>(
        ABScaler::Wiring{.target = &badge, .timing = {.duration = 1.f}});
  });
  scaler->ForceA();
  scaler->DoB();
  Step(30);
  const float halfway = scaler->transform().LocalScale().x;
  EXPECT_NEAR(halfway, 0.5f, 0.02f);
  scaler->DoA();
  Step(1);
  // One frame of a one-second transition changes the scale by about 0.017, well inside the 0.05
  // allowed; a jump would have read close to 0 or 1.
  EXPECT_LT(scaler->transform().LocalScale().x, halfway);  // no jump to either end
  EXPECT_GT(scaler->transform().LocalScale().x, halfway - 0.05f);
}

TEST_F(ProgressTweenersTest, LoopCountsAndEndlessLoops) {
  ABScaler* twice = nullptr;
  ABScaler* endless = nullptr;
  StartHost([&](engine::Scene& scene) {
    // Each pair holds the address of one of the pointers above, so the loop can fill both; -1
    // loops without end.
    for (auto [made, loops] : {std::pair{&twice, 2}, std::pair{&endless, -1}}) {
      engine::SceneObject& pulse = scene.CreateObject("Pulse");
      *made = &pulse.AddComponent<ABScaler>(
          ABScaler::Wiring{.target = &pulse, .timing = {.duration = 0.25f, .loops = loops}});
    }
  });
  std::string reached;
  engine::Subscription a = twice->AReached.Subscribe([&] { reached += "A"; });
  engine::Subscription b = twice->BReached.Subscribe([&] { reached += "B"; });
  twice->DoB();
  Step(120);
  // The loops count the turns after the first arrival: B, then two more legs to A and B. That is
  // 45 frames at 15 a leg, so the 120 stepped also show that it stays stopped.
  EXPECT_EQ(reached, "BAB");
  EXPECT_FALSE(twice->IsRunning());

  reached.clear();
  a = endless->AReached.Subscribe([&] { reached += "A"; });
  b = endless->BReached.Subscribe([&] { reached += "B"; });
  endless->DoA();
  // Ten legs at 16 frames each, one more than a quarter second takes; asking for nine arrivals
  // leaves room for rounding.
  Step(16 * 10);
  EXPECT_GE(reached.size(), 9u);
  EXPECT_TRUE(endless->IsRunning());
  endless->Stop();
  EXPECT_FALSE(endless->IsRunning());
}

TEST_F(ProgressTweenersTest, MoversPublishStartTweenAndCompleteAndFollowTheirPoints) {
  ABMover* mover = nullptr;
  engine::SceneObject* pointB = nullptr;
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& pointA = scene.CreateObject("A");
    pointB = &scene.CreateObject("B");
    pointB->transform().SetPosition({10.f, 0.f, 0.f});
    engine::SceneObject& coin = scene.CreateObject("Coin");
    mover = &coin.AddComponent<ABMover>(
        ABMover::Wiring{.target = &coin,
                        .pointA = &pointA,
                        .pointB = pointB,
                        .offsetB = {0.f, 1.f, 0.f},
                        .autoRun = true,  // enabled with the scene: heads for B
                        .timing = {.duration = 1.f}});
  });
  std::string events;
  engine::Subscription s = mover->OnStarted.Subscribe([&] { events += "S"; });
  engine::Subscription c = mover->Complete.Subscribe([&] { events += "C"; });
  engine::Subscription b = mover->BReached.Subscribe([&] { events += "B"; });
  // Running without a DoB: autoRun started it while the scene was being enabled.
  EXPECT_TRUE(mover->IsRunning());
  Step(30);
  pointB->transform().SetPosition({20.f, 0.f, 0.f});  // the destination moves mid-way
  Step(31);
  // The moved point plus offsetB, (20, 0, 0) + (0, 1, 0): the point is read again during the
  // transition, not just at its start.
  EXPECT_EQ(mover->transform().Position(), glm::vec3(20.f, 1.f, 0.f));
  EXPECT_EQ(events, "BC");  // its start came before we listened
  mover->DoA();
  // OnStarted is published inside DoA, before any frame is stepped.
  EXPECT_EQ(events, "BCS");
  EXPECT_TRUE(mover->IsRunning());
}

TEST_F(ProgressTweenersTest, LocalMoverCurvesEachAxis) {
  ABLocalMover* mover = nullptr;
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& hint = scene.CreateObject("Hint");
    mover = &hint.AddComponent<ABLocalMover>(
        ABLocalMover::Wiring{.target = &hint,
                             .bPosition = {10.f, 10.f, 0.f},
                             .curveY = engine::Curve::Linear(0.f, 0.f, 1.f, 0.f)});  // y stays put
  });
  // A forced jump goes through the curves too: at progress 1 the flat Y curve still gives 0, so y
  // stays at 0 while x reaches 10.
  mover->ForceB();
  EXPECT_EQ(mover->transform().LocalPosition(), glm::vec3(10.f, 0.f, 0.f));
}

TEST_F(ProgressTweenersTest, RotatorTurnsAtItsRateUntilStopped) {
  Rotator* rotator = nullptr;
  Rotator* randomSense = nullptr;
  StartHost([&](engine::Scene& scene) {
    rotator = &scene.CreateObject("Gear").AddComponent<Rotator>(
        Rotator::Wiring{.degreesPerSecond = {0.f, 0.f, 60.f}});
    // Not played on enabling, so the loop below makes the first call to Play.
    randomSense = &scene.CreateObject("Wheel").AddComponent<Rotator>(
        Rotator::Wiring{.randomDirection = true, .playOnEnable = false});
  });
  Step(30);
  // Half a second at 60 degrees per second.
  EXPECT_NEAR(rotator->transform().LocalEulerAngles().z, 30.f, 0.1f);
  rotator->Stop();
  Step(30);
  EXPECT_NEAR(rotator->transform().LocalEulerAngles().z, 30.f, 0.1f);

  bool sawEach[2] = {false, false};
  // The sense is drawn anew on each Play. If both are equally likely, 32 draws of the same one
  // have a chance of about 1 in 2 billion.
  for (int i = 0; i < 32; ++i) {
    randomSense->Play();
    // The comparison serves as the index: 0 for a negative sense, 1 for a positive one.
    sawEach[randomSense->Direction() > 0.f] = true;
  }
  EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

}  // namespace
