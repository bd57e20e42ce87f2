/*
 * Moves tweens forward by chosen spans of time and compares the target's properties with values
 * worked out by hand. Nearly all of this bypasses the frame loop: a test makes a tween, calls the
 * system's update itself and reads the object back, while one test lets a headless host step whole
 * frames instead. The system's tweens are shared by the whole program, so the counts of active
 * ones rely on each test's clean start. Handles are kept past a tween's end on purpose, to check
 * what they report and that using them then is harmless.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Tween;
using engine::Tweens;
using engine::TweenSystem;

class TweenTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    object = &engine::Scene::Current().CreateObject("Target");
  }
  float ScaleX() const { return object->transform().LocalScale().x; }
  // Splits the span into equal updates; with the default single step, one update may run past the
  // end of a delay, a loop or the tween itself, and the values checked show how the rest of the
  // span is used.
  static void Advance(float seconds, int steps = 1) {
    for (int i = 0; i < steps; ++i) TweenSystem::Update(seconds / static_cast<float>(steps));
  }

  engine::SceneObject* object = nullptr;
};

TEST_F(TweenTest, DelayThenEasedMoveThenOneCallbackAndRemoval) {
  int completed = 0;
  Tween tween = Tweens::ScaleTo(object->transform(), glm::vec3(3.f), 1.f)
                    .SetDelay(0.5f)
                    .SetEase(engine::Ease::InQuad)
                    .OnComplete([&] { ++completed; });
  Advance(0.25f);
  object->transform().SetLocalScale(glm::vec3(2.f));  // the start value is taken after the delay
  // One second has now passed and the delay took half of it. The time past the delay counts
  // towards the move: half-way, InQuad gives 0.5 squared, 0.25, of the way from 2 to 3, so 2.25. A
  // start value taken at creation would give 1.5.
  Advance(0.75f);                                     // 0.5 s into the move
  EXPECT_NEAR(ScaleX(), 2.f + 1.f * 0.25f, 1e-5f);
  EXPECT_TRUE(tween.IsPlaying());
  Advance(0.5f);
  EXPECT_EQ(ScaleX(), 3.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  // More time after the end must not call the callback a second time.
  Advance(1.f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, PausePlayAndKill) {
  int completed = 0;
  Tween tween =
      Tweens::ScaleTo(object->transform(), glm::vec3(2.f), 1.f).OnComplete([&] { ++completed; });
  Advance(0.25f);
  tween.Pause();
  // Time spent paused is not made up later: the scale stays at 1.25, a quarter of the way from 1
  // to 2.
  Advance(5.f);
  EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
  tween.Play();
  Advance(0.25f);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
  tween.Kill();
  // A plain kill leaves the value where it was, at 1.5, and does not call the callback.
  Advance(1.f);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
  EXPECT_EQ(completed, 0);
  tween.Kill();  // stale handles do nothing
  tween.SetDelay(3.f).Play();

  Tween other =
      Tweens::ScaleTo(object->transform(), glm::vec3(4.f), 1.f).OnComplete([&] { ++completed; });
  Advance(0.1f);
  // Completing jumps from early in the move straight to the end value and calls the callback; this
  // is the one call counted, as the first tween's kill made none.
  other.Kill(/*complete=*/true);
  EXPECT_EQ(ScaleX(), 4.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  Tween yoyo =
      Tweens::ScaleTo(object->transform(), glm::vec3(2.f), 1.f).SetLoops(2, engine::LoopType::Yoyo);
  // One update covers a whole leg from 1 to 2 and half of the leg back. The two loops are one way
  // there and one way back, so the tween ends on its start value.
  Advance(1.5f);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);  // half-way back
  Advance(0.5f);
  EXPECT_EQ(ScaleX(), 1.f);
  EXPECT_FALSE(yoyo.IsActive());

  Tween endless = Tweens::ScaleTo(object->transform(), glm::vec3(3.f), 1.f).SetLoops(-1);
  // 41 updates of 0.25 s are ten whole loops and a quarter of the next: a quarter of the way from
  // 1 to 3 is 1.5.
  Advance(10.25f, 41);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-4f);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ALocalMoveTravelsInTheParentAndYoyosHome) {
  engine::SceneObject& child = engine::Scene::Current().CreateObject("Child", object);
  object->transform().SetPosition({10.f, 0.f, 0.f});
  child.transform().SetLocalPosition({0.f, 1.f, 0.f});
  Tween shake = Tweens::LocalMoveTo(child.transform(), {0.5f, 1.f, 0.f}, 0.25f)
                    .SetLoops(2, engine::LoopType::Yoyo);
  Advance(0.25f);
  // The parent stands at x = 10 and the child's local x has reached 0.5; a move in world space
  // would have given 0.5 here.
  EXPECT_NEAR(child.transform().Position().x, 10.5f, 1e-5f);
  Advance(0.25f);
  EXPECT_EQ(child.transform().LocalPosition(), glm::vec3(0.f, 1.f, 0.f));
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, TweensOnUiPropertiesAndAGoneTarget) {
  engine::Scene& scene = engine::Scene::Current();
  auto& rect = scene.CreateObject("Rect").AddComponent<engine::UiRect>();
  auto& group = rect.sceneObject().AddComponent<engine::UiGroup>();
  auto& image = rect.sceneObject().AddComponent<engine::Image>();
  rect.SetSizeDelta({100.f, 0.f});
  rect.SetAnchoredPosition({0.f, 10.f});
  group.SetAlpha(0.f);
  image.SetAlpha(1.f);
  Tweens::SizeTo(rect, {300.f, 610.f}, 1.f);
  Tweens::AnchoredPositionTo(rect, {50.f, 20.f}, 1.f);
  Tweens::AlphaTo(group, 1.f, 1.f);
  Tweens::AlphaTo(image, 0.f, 1.f);
  // Half-way, each property is the mean of its ends: the width goes from 100 to 300 and is 200,
  // the height from 0 to 610 and is 305.
  Advance(0.5f);
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(200.f, 305.f));
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(25.f, 15.f));
  EXPECT_EQ(group.Alpha(), 0.5f);
  EXPECT_EQ(image.Alpha(), 0.5f);

  scene.Destroy(rect.sceneObject());
  // The objects must really be gone before the next update for the tweens to notice.
  scene.FlushDestroyed();
  Advance(0.1f);  // each notices its target is gone and leaves
  EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  std::vector<Tween> made;
  Tween first = Tweens::ScaleTo(object->transform(), glm::vec3(2.f), 0.1f);
  first.OnComplete([&] {
    first.Kill();  // killing itself from its own callback is harmless
    made.push_back(Tweens::ScaleTo(object->transform(), glm::vec3(5.f), 1.f));
  });
  // The tween ends at 0.1 s with 0.1 s of the update left over. The new tween gets none of it, or
  // the scale would already be 2.3.
  Advance(0.2f);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(ScaleX(), 2.f);  // the new tween first moves in the next pass
  Advance(0.5f);
  EXPECT_NEAR(ScaleX(), 3.5f, 1e-5f);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsFirstStart) {
  Tween tween = Tweens::ScaleTo(object->transform(), glm::vec3(2.f), 1.f).SetAutoKill(false);
  Advance(1.f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive());
  // The scale is 2 at this point, but the restart goes back to the start value 1 taken the first
  // time, hence 1.5 half-way. Starting from the present scale would leave it at 2.
  tween.Restart();
  Advance(0.5f);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
  // With automatic killing off, the finished tween would otherwise stay in the system.
  tween.Kill();
}

TEST_F(TweenTest, FramesDriveTweensOnGameTime) {
  engine::HeadlessHost host;
  engine::SceneObject* target = nullptr;
  host.Start([&](engine::Scene& scene) { target = &scene.CreateObject("Target"); });
  Tweens::ScaleTo(target->transform(), glm::vec3(2.f), 1.f);
  // Thirty frames make half a second of game time, which is half of the tween.
  host.Step(30);
  EXPECT_NEAR(target->transform().LocalScale().x, 1.5f, 1e-4f);
  host.Step(30);
  EXPECT_NEAR(target->transform().LocalScale().x, 2.f, 1e-6f);
  EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

#ifndef NDEBUG
using TweenDeathTest = TweenTest;

TEST_F(TweenDeathTest, ATargetOfTheWrongKindIsCaughtInDebugBuilds) {
  auto& rect = object->AddComponent<engine::UiRect>();
  const struct {
    engine::TweenProperty property;
    engine::ObjectId target;
  } cases[] = {
      {engine::TweenProperty::Size, object->Id()},
      {engine::TweenProperty::Scale, rect.Id()},
      {engine::TweenProperty::GroupAlpha, rect.Id()},
      {engine::TweenProperty::Sequence, object->Id()},
  };
  // A death test runs its statement in a child process, so each row's failed check ends that
  // process and the loop goes on here.
  for (const auto& c : cases)
    EXPECT_DEATH(TweenSystem::Create(c.property, c.target, glm::vec3(1.f), 1.f),
                 "not of the kind the property moves")
        << static_cast<int>(c.property);
}
#endif

}  // namespace
