/*
 * Runs tweeners that map a progress from A to B onto position, offsets, size, colour, sprite
 * alpha, scale or rotation, and a rotator that turns at a constant rate. Each test composes its
 * own small scene, sets the fields it needs, and then either jumps with ForceA and ForceB or steps
 * through frames. Events are collected as letters where their order matters. An interrupted
 * transition here carries on from where it stands, and a mover reads its destination while it is
 * moving.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/tweeners/ABAlphaSpriteTweener.h"
#include "game/ui/tweeners/ABAnchoredMover.h"
#include "game/ui/tweeners/ABColorTweener.h"
#include "game/ui/tweeners/ABLocalMover.h"
#include "game/ui/tweeners/ABMover.h"
#include "game/ui/tweeners/ABOffsetTweener.h"
#include "game/ui/tweeners/ABRectTrmSizeTweener.h"
#include "game/ui/tweeners/ABScaler.h"
#include "game/ui/tweeners/Rotator.h"
#include "tests/game/ui/tweeners/TweenerTest.h"

namespace {

class ProgressTweenersTest : public TweenerTest {};

TEST_F(ProgressTweenersTest, EachMemberMapsProgressOntoItsProperty) {
  engine::UiRect* rect = nullptr;
  engine::Image* image = nullptr;
  ABAnchoredMover* anchored = nullptr;
  ABOffsetTweener* offsets = nullptr;
  ABRectTrmSizeTweener* size = nullptr;
  ABColorTweener* color = nullptr;
  ABAlphaSpriteTweener* sprites = nullptr;
  StartHost([&](engine::Scene& scene) {
    // One element carries four tweeners. They are used one after another, so each check sees the
    // property its own tweener has just written.
    engine::SceneObject& object = scene.CreateObject("Element");
    rect = &object.AddComponent<engine::UiRect>();
    image = &object.AddComponent<engine::Image>();
    anchored = &object.AddComponent<ABAnchoredMover>();
    anchored->_rect = rect;
    anchored->_bPosition = {100.f, -50.f};
    offsets = &object.AddComponent<ABOffsetTweener>();
    offsets->_rect = rect;
    offsets->_bOffsetMin = {10.f, 10.f};
    offsets->_bOffsetMax = {30.f, 50.f};
    size = &object.AddComponent<ABRectTrmSizeTweener>();
    size->_rect = rect;
    size->_bSize = {200.f, 80.f};
    color = &object.AddComponent<ABColorTweener>();
    color->_graphic = image;
    color->_bColor = {1.f, 0.f, 0.f, 1.f};
  });
  anchored->ForceB();
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(100.f, -50.f));
  EXPECT_EQ(anchored->CurrentState(), ABState::BState);
  offsets->ForceB();
  EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.f, 10.f));
  EXPECT_EQ(rect->OffsetMax(), glm::vec2(30.f, 50.f));
  size->_duration = 1.f;
  size->DoB();
  EXPECT_TRUE(size->IsRunning());
  Step(30);
  // Half of 200, which shows that the default A size starts at x = 0 rather than at the width of
  // 20 left by the offsets above.
  EXPECT_NEAR(rect->SizeDelta().x, 100.f, 1.f);
  Step(31);
  EXPECT_EQ(rect->SizeDelta(), glm::vec2(200.f, 80.f));
  EXPECT_FALSE(size->IsRunning());
  color->ForceB();
  EXPECT_EQ(image->Color(), glm::vec4(1.f, 0.f, 0.f, 1.f));
  color->ForceA();
  // The A colour was not set, so this is the default: white and fully transparent.
  EXPECT_EQ(image->Color(), glm::vec4(1.f, 1.f, 1.f, 0.f));

  // A sprite list: every sprite follows, with OnTween on each animated frame.
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Sprites");
    sprites = &object.AddComponent<ABAlphaSpriteTweener>();
    for (int i = 0; i < 2; ++i)
      sprites->_sprites.push_back(
          &scene.CreateObject("Sprite", &object).AddComponent<engine::Image>());
  });
  int tweens = 0;
  engine::Subscription sub = sprites->OnTween.Subscribe([&] { ++tweens; });
  sprites->ForceA();
  sprites->DoB();
  // Ten frames more than the half second needs, so that an OnTween sent after the end would raise
  // the count.
  Step(40);
  EXPECT_EQ(sprites->_sprites[1]->Alpha(), 1.f);
  EXPECT_NEAR(tweens, 30, 1);  // half a second of frames, none after the end
}

TEST_F(ProgressTweenersTest, InterruptedTransitionTurnsBackFromWhereItStands) {
  ABScaler* scaler = nullptr;
  StartHost([&](engine::Scene& scene) {
    scaler = &scene.CreateObject("Badge").AddComponent<ABScaler>();
    scaler->_target = &scaler->sceneObject();
    scaler->_duration = 1.f;
  });
  // Begins from a known scale of 0, which makes the value after 30 of 60 frames about 0.5.
  scaler->ForceA();
  scaler->DoB();
  Step(30);
  const float halfway = scaler->transform().LocalScale().x;
  EXPECT_NEAR(halfway, 0.5f, 0.02f);
  scaler->DoA();
  Step(1);
  // One frame back changes the scale by about 0.017. A jump to 1 would break this check, and a
  // jump to 0 would break the next one.
  EXPECT_LT(scaler->transform().LocalScale().x, halfway);  // no jump to either end
  EXPECT_GT(scaler->transform().LocalScale().x, halfway - 0.05f);
}

TEST_F(ProgressTweenersTest, LoopCountsAndEndlessLoops) {
  ABScaler* scaler = nullptr;
  StartHost([&](engine::Scene& scene) {
    scaler = &scene.CreateObject("Pulse").AddComponent<ABScaler>();
    scaler->_target = &scaler->sceneObject();
    scaler->_duration = 0.25f;
    // The count is of turns after the first way: to B, back to A and to B again. Three ways of 15
    // frames fit well within the 120 stepped.
    scaler->_loops = 2;
  });
  std::string reached;
  engine::Subscription a = scaler->AReached.Subscribe([&] { reached += "A"; });
  engine::Subscription b = scaler->BReached.Subscribe([&] { reached += "B"; });
  scaler->DoB();
  Step(120);
  EXPECT_EQ(reached, "BAB");
  EXPECT_FALSE(scaler->IsRunning());

  reached.clear();
  // A negative count loops without end, so only Stop finishes it.
  scaler->_loops = -1;
  scaler->DoA();
  // Allows 16 frames for each way of 15 and so covers about ten ways. The check asks for nine to
  // leave room for rounding.
  Step(16 * 10);
  EXPECT_GE(reached.size(), 9u);
  EXPECT_TRUE(scaler->IsRunning());
  scaler->Stop();
  EXPECT_FALSE(scaler->IsRunning());
}

TEST_F(ProgressTweenersTest, MoversPublishStartTweenAndCompleteAndFollowTheirPoints) {
  ABMover* mover = nullptr;
  engine::SceneObject* pointB = nullptr;
  StartHost([&](engine::Scene& scene) {
    engine::SceneObject& pointA = scene.CreateObject("A");
    pointB = &scene.CreateObject("B");
    pointB->transform().SetPosition({10.f, 0.f, 0.f});
    mover = &scene.CreateObject("Coin").AddComponent<ABMover>();
    mover->_target = &mover->sceneObject();
    mover->_pointA = &pointA;
    mover->_pointB = pointB;
    mover->_offsetB = {0.f, 1.f, 0.f};
    mover->_duration = 1.f;
    mover->_autoRun = true;  // enabled with the scene: heads for B
  });
  std::string events;
  engine::Subscription s = mover->OnStarted.Subscribe([&] { events += "S"; });
  engine::Subscription c = mover->Complete.Subscribe([&] { events += "C"; });
  engine::Subscription b = mover->BReached.Subscribe([&] { events += "B"; });
  EXPECT_TRUE(mover->IsRunning());
  Step(30);
  pointB->transform().SetPosition({20.f, 0.f, 0.f});  // the destination moves mid-way
  Step(31);
  // The point's new place plus _offsetB: (20, 0, 0) + (0, 1, 0). A destination stored at the start
  // would have given x = 10.
  EXPECT_EQ(mover->transform().Position(), glm::vec3(20.f, 1.f, 0.f));
  EXPECT_EQ(events, "BC");  // its start came before we listened
  mover->DoA();
  EXPECT_EQ(events, "BCS");
  EXPECT_TRUE(mover->IsRunning());
}

TEST_F(ProgressTweenersTest, LocalMoverCurvesEachAxis) {
  ABLocalMover* mover = nullptr;
  StartHost([&](engine::Scene& scene) {
    mover = &scene.CreateObject("Hint").AddComponent<ABLocalMover>();
    mover->_target = &mover->sceneObject();
    mover->_bPosition = {10.f, 10.f, 0.f};
    // The curve is 0 at both ends, so y remains 0 even at full progress, although _bPosition asks
    // for 10. The jump below therefore goes through the curves too.
    mover->_curveY = engine::Curve::Linear(0.f, 0.f, 1.f, 0.f);  // y stays put
  });
  mover->ForceB();
  EXPECT_EQ(mover->transform().LocalPosition(), glm::vec3(10.f, 0.f, 0.f));
}

TEST_F(ProgressTweenersTest, RotatorTurnsAtItsRateUntilStopped) {
  Rotator* rotator = nullptr;
  StartHost([&](engine::Scene& scene) {
    rotator = &scene.CreateObject("Gear").AddComponent<Rotator>();
    rotator->_degreesPerSecond = {0.f, 0.f, 60.f};
  });
  // 60 degrees per second for half a second make 30 degrees.
  Step(30);
  EXPECT_NEAR(rotator->transform().LocalEulerAngles().z, 30.f, 0.1f);
  rotator->Stop();
  Step(30);
  EXPECT_NEAR(rotator->transform().LocalEulerAngles().z, 30.f, 0.1f);

  rotator->_randomDirection = true;
  bool sawEach[2] = {false, false};
  // Each Play may pick a new direction. If both are equally likely, 32 picks that all agree are
  // far too rare to matter.
  for (int i = 0; i < 32; ++i) {
    rotator->Play();
    // The comparison serves as the index: a positive direction marks element 1, any other marks
    // element 0.
    sawEach[rotator->Direction() > 0.f] = true;
  }
  EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

}  // namespace
