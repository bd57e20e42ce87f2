#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/animation/Figure.h"
#include "tests/support/HostedTest.h"

namespace {

constexpr glm::vec2 kOnButton{540.f, 960.f};  // the middle of the reference screen

class FrameSystemsOrderTest : public testsupport::HostedTest {};

// The frame systems join the frame at their first use, here in the reverse of the frame's
// order; each must still see what the one before it did in the same frame: a click starts a
// tween, the tween's end plays an animation, the trail follows the posed head.
TEST_F(FrameSystemsOrderTest, AClickMovesATweenThatPlaysAnAnimationThatATrailFollowsInOneFrame) {
  engine::Scene& scene = engine::Scene::Current();
  engine::EffectsSystem::Start();
  animtest::Figure figure = animtest::MakeFigure(scene, animtest::BodyController());
  engine::SceneObject& head = figure.Part("Head");
  auto& trail = head.AddComponent<engine::TrailRenderer>(
      engine::TrailRendererDesc{.time = 1.f, .minVertexDistance = 0.f});
  EXPECT_EQ(engine::TweenSystem::ActiveCount(), 0);

  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::SceneObject& play = scene.CreateObject("Play", &canvas);
  play.AddComponent<engine::UiRect>().SetSizeDelta({200.f, 100.f});
  play.AddComponent<engine::Image>();
  engine::SceneObject& badge = scene.CreateObject("Badge");
  auto click = play.AddComponent<engine::Button>().OnClick().Subscribe([&] {
    engine::Tweens::ScaleTo(badge.transform(), glm::vec3(2.f), 0.f).OnComplete([&] {
      figure.animator->Play("Fall");
    });
  });

  const glm::vec3 restingHead = head.transform().Position();
  engine::Input::InjectPointerDown(kOnButton);
  engine::Input::InjectPointerUp(kOnButton);
  host->Step();

  EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(2.f))
      << "the tween moved in the click's frame";
  const engine::AnimatorStateInfo fall = figure.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(fall.IsName("Fall"));
  EXPECT_GT(fall.normalizedTime, 0.f) << "the animation advanced in the tween's frame";
  ASSERT_GT(trail.PositionCount(), 0);
  EXPECT_NE(head.transform().Position(), restingHead);
  EXPECT_EQ(trail.Points().back().position, head.transform().Position())
      << "the trail laid its point where the animation put the head";
}

}  // namespace
