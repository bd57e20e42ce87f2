/*
 * Runs sequences by hand-fed TweenSystem::Update calls and checks where their tweens stand on the
 * shared timeline. The fixture builds one sequence over a panel's scale, alpha and size, and
 * callbacks add letters to a string so that the order of endings can be compared. Tests that need
 * another timeline kill the fixture's sequence first, since both would move the same properties.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Tweens;

// Timeline: scale [0, 1], joined by alpha [0, 0.5]; an interval [1, 1.5]; size [1.5, 2.5];
// and a scale-back inserted at 2.25 lasting 0.5 (so the sequence runs to 2.75).
class SequenceTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Panel");
    rect = &object.AddComponent<engine::UiRect>();
    group = &object.AddComponent<engine::UiGroup>();
    transform = &object.transform();
    // Size and alpha get known start values, and the scale starts at 1, so the expected values can
    // be worked out from the time alone.
    rect->SetSizeDelta({0.f, 0.f});
    group->SetAlpha(0.f);
    sequence = Tweens::NewSequence();
    sequence
        .Append(
            Tweens::ScaleTo(*transform, glm::vec3(3.f), 1.f).OnComplete([this] { order += "S"; }))
        .Join(Tweens::AlphaTo(*group, 1.f, 0.5f).OnComplete([this] { order += "A"; }))
        .AppendInterval(0.5f)
        .Append(Tweens::SizeTo(*rect, {0.f, 100.f}, 1.f).OnComplete([this] { order += "Z"; }))
        .Insert(2.25f, Tweens::ScaleTo(*transform, glm::vec3(1.f), 0.5f));
    sequence.OnComplete([this] { order += "Q"; });
  }

  engine::UiRect* rect = nullptr;
  engine::UiGroup* group = nullptr;
  engine::Transform* transform = nullptr;
  engine::Sequence sequence;
  // One letter per ending: S scale, A alpha, Z size, Q the whole sequence. The inserted scale-back
  // has no callback and leaves no letter.
  std::string order;
};

TEST_F(SequenceTest, JoinedTweensStartTogetherAndIntervalsWait) {
  engine::TweenSystem::Update(0.25f);
  // A quarter of the way from 1 to 3 is 1.5, while the alpha, with half the duration, is already
  // half-way.
  EXPECT_NEAR(transform->LocalScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
  engine::TweenSystem::Update(0.5f);  // 0.75
  EXPECT_EQ(group->Alpha(), 1.f);
  EXPECT_EQ(order, "A");
  engine::TweenSystem::Update(0.5f);  // 1.25: in the interval
  EXPECT_EQ(transform->LocalScale().x, 3.f);
  EXPECT_EQ(order, "AS");
  rect->SetSizeDelta({0.f, 40.f});     // the size tween takes its start when it begins at 1.5
  engine::TweenSystem::Update(0.75f);  // 2.0
  // Half-way from the 40 set during the interval to 100 is 70; a start value taken when the
  // sequence was built would give 50.
  EXPECT_NEAR(rect->SizeDelta().y, 70.f, 1e-4f);
  engine::TweenSystem::Update(0.5f);  // 2.5
  EXPECT_EQ(rect->SizeDelta().y, 100.f);
  EXPECT_NEAR(transform->LocalScale().x, 2.f, 1e-5f);  // the inserted tween, half-way
  EXPECT_TRUE(sequence.IsActive());
  engine::TweenSystem::Update(0.25f);  // 2.75
  EXPECT_EQ(transform->LocalScale().x, 1.f);
  EXPECT_EQ(order, "ASZQ");
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(engine::TweenSystem::ActiveCount(), 0);
}

TEST_F(SequenceTest, PausingOrKillingTheSequenceCoversItsTweens) {
  engine::TweenSystem::Update(0.25f);
  sequence.Pause();
  engine::TweenSystem::Update(1.f);
  // The paused second must not count: the alpha is still where 0.25 s left it, and the next 0.25 s
  // just finishes it.
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
  sequence.Play();
  engine::TweenSystem::Update(0.25f);
  EXPECT_EQ(group->Alpha(), 1.f);
  sequence.Kill();
  engine::TweenSystem::Update(3.f);
  // The kill came at 0.5 s, half-way from 1 to 3, and leaves the scale there. Neither S nor Q is
  // added, as the callbacks of a killed sequence don't run.
  EXPECT_NEAR(transform->LocalScale().x, 2.f, 1e-5f);
  EXPECT_EQ(order, "A");
  EXPECT_EQ(engine::TweenSystem::ActiveCount(), 0);
}

TEST_F(SequenceTest, ALongFrameRunsEveryTweenToItsEndInOrder) {
  // One update covers the whole timeline. S now comes before A although the alpha ends earlier,
  // because within a single pass the tweens run in the order of the timeline and not of their
  // ends.
  engine::TweenSystem::Update(10.f);
  EXPECT_EQ(order, "SAZQ");  // timeline order of the tweens, then the sequence
  EXPECT_EQ(rect->SizeDelta().y, 100.f);
  EXPECT_EQ(transform->LocalScale().x, 1.f);
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithTheInterval) {
  engine::Sequence popIn = Tweens::NewSequence();
  popIn.Append(Tweens::AlphaTo(*group, 1.f, 0.5f))
      .AppendInterval(1.f)
      .Join(Tweens::SizeTo(*rect, {0.f, 100.f}, 0.5f));
  // The fade takes [0, 0.5] and the interval [0.5, 1.5]. The size tween joins the interval and
  // runs over [0.5, 1], so it doesn't lengthen the sequence.
  EXPECT_FLOAT_EQ(popIn.Duration(), 1.5f);
  sequence.Kill();
  engine::TweenSystem::Update(0.25f);
  EXPECT_EQ(rect->SizeDelta().y, 0.f);  // not joined to the fade at 0
  engine::TweenSystem::Update(0.5f);    // 0.75: the interval and the size tween run
  EXPECT_NEAR(rect->SizeDelta().y, 50.f, 1e-4f);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsTweensCallbackSparesATweenMadeThere) {
  sequence.Kill();
  engine::Tween made;
  engine::Sequence own = Tweens::NewSequence();
  // The callback runs inside Update, so own and made are captured by reference and have to outlive
  // the calls below.
  own.Append(Tweens::AlphaTo(*group, 1.f, 0.5f).OnComplete([&] {
       own.Kill();  // the new tween takes over the freed slot
       made = Tweens::SizeTo(*rect, {0.f, 100.f}, 0.5f);
     }))
      .AppendInterval(1.f);
  engine::TweenSystem::Update(0.5f);
  EXPECT_FALSE(own.IsActive());
  ASSERT_TRUE(made.IsActive());
  EXPECT_FALSE(made.IsComplete());
  engine::TweenSystem::Update(0.25f);
  // 0.25 s of 0.5 s gives 50, so the new tween got no time from the pass that created it, and the
  // kill of its slot's former owner didn't reach it.
  EXPECT_NEAR(rect->SizeDelta().y, 50.f, 1e-4f);
}

TEST_F(SequenceTest, SequencesRefuseLoops) { EXPECT_THROW(sequence.SetLoops(2), std::logic_error); }

}  // namespace
