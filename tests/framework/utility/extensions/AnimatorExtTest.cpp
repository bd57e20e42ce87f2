/*
 * Checks the helpers that pick an animator's current layer and answer questions about it. The
 * layer with the greatest weight is current, and the state and transition queries read that layer,
 * so the tests steer them by changing weights.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "framework/utility/extensions/AnimatorExt.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::AnimatorExt;

class AnimatorExtTest : public testsupport::CleanStartTest {
 protected:
  // Base starts at weight 1 and Upper at 0. Only Upper has a transition, so a transition can be
  // seen only once Upper is the current layer.
  engine::Animator& MakeAnimator() {
    engine::AnimatorControllerDesc desc;
    desc.parameters = {{.name = "Go", .type = engine::AnimatorParameterType::Trigger}};
    desc.layers = {
        {.name = "Base", .weight = 1.f, .states = {{.name = "Idle"}, {.name = "Run"}}},
        {.name = "Upper",
         .weight = 0.f,
         .states = {{.name = "Wave"}, {.name = "Point"}},
         .transitions = {{.from = "Wave",
                          .to = "Point",
                          .conditions = {{.parameter = "Go"}},
                          .duration = 0.5f}}},
    };
    return engine::Scene::Current().CreateObject("Figure").AddComponent<engine::Animator>(
        std::make_shared<engine::AnimatorController>(desc));
  }
};

TEST_F(AnimatorExtTest, CurrentLayerIsTheHeaviestWithTiesToTheLowest) {
  engine::Animator& animator = MakeAnimator();
  EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 0);
  animator.SetLayerWeight(1, 1.f);
  EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 0);  // a tie keeps the lower layer
  animator.SetLayerWeight(0, 0.5f);
  EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 1);
  animator.SetLayerWeight(0, 0.f);
  animator.SetLayerWeight(1, 0.f);
  // With both weights at 0 the tie rule still applies and gives layer 0, so a valid index comes
  // back.
  EXPECT_EQ(AnimatorExt::GetCurrentLayer(animator), 0);
}

TEST_F(AnimatorExtTest, StateAndTransitionAreReadOnTheCurrentLayer) {
  engine::Animator& animator = MakeAnimator();
  EXPECT_TRUE(AnimatorExt::IsPlayingState(animator, engine::Animator::StringToHash("Idle")));
  // Weights of 0.2 against 0.9 make Upper current, and the same query now answers for Wave, the
  // state Upper starts in.
  animator.SetLayerWeight(0, 0.2f);
  animator.SetLayerWeight(1, 0.9f);
  EXPECT_TRUE(AnimatorExt::IsPlayingState(animator, engine::Animator::StringToHash("Wave")));
  EXPECT_FALSE(AnimatorExt::IsTransitioning(animator));
  animator.SetTrigger(engine::Animator::StringToHash("Go"));
  // The transition lasts 0.5, so after 0.1 it has begun but is not finished. A step longer than
  // the duration could miss it.
  animator.Advance(0.1f);
  EXPECT_TRUE(AnimatorExt::IsTransitioning(animator));
}

}  // namespace
