/*
 * Checks how a trail lays, expires and drops its points as an object moves along z, in frames of
 * 0.1 s. The fixture makes one runner with a trail of short life, 0.5 minimum spacing and at most
 * 4 points; RunForward moves it and steps the host so that positions and ages can be counted by
 * hand. The last test asks a trail with no scene object for its width and colour at given ages.
 */
#include <gmock/gmock.h>

#include "engine/core/Scene.h"
#include "engine/effects/TrailRenderer.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::TrailRenderer;

class TrailRendererTest : public testsupport::HostedTest {
 protected:
  TrailRendererTest() : HostedTest(0.1f) {}
  // The base fixture is set up first because the lines after it use the current scene.
  void SetUp() override {
    HostedTest::SetUp();
    runner = &engine::Scene::Current().CreateObject("Runner");
    trail = &runner->AddComponent<TrailRenderer>(
        engine::TrailRendererDesc{.time = 0.35f, .minVertexDistance = 0.5f, .maxPoints = 4});
  }
  // Moves before stepping, so each frame's update sees the new position; the other order would
  // leave the trail one step behind.
  void RunForward(int frames, float step = 1.f) {
    for (int i = 0; i < frames; ++i) {
      runner->transform().Translate({0.f, 0.f, step});
      host->Step();
    }
  }

  engine::SceneObject* runner = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsAreLaidAsTheObjectMovesAndExpireAfterTheirTime) {
  host->Step();
  EXPECT_EQ(trail->PositionCount(), 1);
  host->Step(2);
  EXPECT_EQ(trail->PositionCount(), 1) << "standing still lays no points";
  RunForward(1, 0.2f);
  EXPECT_EQ(trail->PositionCount(), 1) << "closer than the minimum distance";
  RunForward(3);
  // The first point (0.4 s old) has expired: points at 1.2, 2.2 and 3.2 remain.
  ASSERT_EQ(trail->PositionCount(), 3);
  EXPECT_FLOAT_EQ(trail->Points().front().position.z, 1.2f);
  EXPECT_FLOAT_EQ(trail->Points().back().position.z, 3.2f);
  EXPECT_LT(trail->Points().front().birthTime, trail->Points().back().birthTime);

  trail->SetEmitting(false);
  // Points were laid in frames 5, 6 and 7. After frame 9 they are 0.4, 0.3 and 0.2 s old, so with
  // a life of 0.35 s only the first is gone; after frame 11 the youngest is 0.4 s old too.
  RunForward(2);
  EXPECT_EQ(trail->PositionCount(), 2);
  RunForward(2);
  EXPECT_EQ(trail->PositionCount(), 0) << "the ribbon shrinks away";
}

TEST_F(TrailRendererTest, TheOldestPointGoesAtTheCapAndHidingForgetsThePoints) {
  // A long life rules out expiry, which leaves the cap as the reason points go. Six steps lay z =
  // 1 to 6, and keeping the newest 4 makes z = 3 the oldest.
  trail->SetTime(10.f);
  RunForward(6);
  ASSERT_EQ(trail->PositionCount(), 4);
  EXPECT_FLOAT_EQ(trail->Points().front().position.z, 3.f);

  trail->SetEnabled(false);
  EXPECT_EQ(trail->PositionCount(), 0);
  // The runner still moves while the trail is hidden, from 6 to 8, so the first point after
  // enabling shows that no old position was kept.
  RunForward(2);
  EXPECT_EQ(trail->PositionCount(), 0) << "a hidden trail lays nothing";
  trail->SetEnabled(true);
  host->Step();
  ASSERT_EQ(trail->PositionCount(), 1);
  EXPECT_FLOAT_EQ(trail->Points().front().position.z, 8.f) << "it starts afresh where it is";
}

TEST_F(TrailRendererTest, WidthAndColourNarrowAndFadeWithAge) {
  engine::TrailRendererDesc desc;
  const TrailRenderer fresh(desc);
  EXPECT_FLOAT_EQ(fresh.WidthAt(0.f), desc.startWidth);
  EXPECT_FLOAT_EQ(fresh.WidthAt(desc.time * 0.5f), desc.startWidth * 0.5f);
  EXPECT_FLOAT_EQ(fresh.ColorAt(desc.time).a, 0.f);
  // Ages past the trail's life are held at the end colour; running on along the fade would give a
  // negative alpha.
  EXPECT_FLOAT_EQ(fresh.ColorAt(desc.time * 3.f).a, 0.f);
  EXPECT_THROW(TrailRenderer({.time = 0.f}), std::invalid_argument);
}

}  // namespace
