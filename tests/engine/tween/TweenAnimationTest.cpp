/*
 * Drives the TweenAnimation component, which turns its public fields into a tween when Play is
 * called, with time fed in by hand through TweenSystem::Update. Pause and a later Play carry on
 * with the same run, while Play after the end starts a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/CleanStartTest.h"

namespace {

class TweenAnimationTest : public testsupport::CleanStartTest {};

TEST_F(TweenAnimationTest, PlayPauseAndPlayAgainAfterTheEnd) {
  engine::Scene& scene = engine::Scene::Current();
  engine::SceneObject& object = scene.CreateObject("Pulse");
  auto& animation = object.AddComponent<engine::TweenAnimation>();
  animation.endValue = glm::vec3(2.f);
  animation.duration = 1.f;
  animation.Play();
  engine::TweenSystem::Update(0.5f);
  animation.Pause();
  EXPECT_FALSE(animation.IsPlaying());
  engine::TweenSystem::Update(0.5f);
  EXPECT_NEAR(object.transform().LocalScale().x, 1.5f, 1e-5f);
  animation.Play();
  engine::TweenSystem::Update(0.5f);
  EXPECT_EQ(object.transform().LocalScale().x, 2.f);
  animation.Play();  // from the start value it took first
  engine::TweenSystem::Update(0.25f);
  // A quarter of the way from 1 to 2. Had the replay started from the current scale of 2, nothing
  // would move.
  EXPECT_NEAR(object.transform().LocalScale().x, 1.25f, 1e-5f);

  // The replay is still under way here; destroying its object has to remove the tween without
  // another update.
  scene.Destroy(object);
  scene.FlushDestroyed();
  EXPECT_EQ(engine::TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenAnimationTest, MissingTargetComponentIsNamed) {
  auto& animation =
      engine::Scene::Current().CreateObject("Badge").AddComponent<engine::TweenAnimation>();
  // GroupAlpha needs a UiGroup, which this object lacks. The error comes from Play, not from
  // setting the property, and names the object.
  animation.property = engine::TweenProperty::GroupAlpha;
  try {
    animation.Play();
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TweenAnimation:: (Badge) has no UiGroup to animate");
  }
}

}  // namespace
