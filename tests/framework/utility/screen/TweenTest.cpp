/*
 * Checks a routine that publishes its progress from 0 to 1 through a signal while it runs on a
 * component. The fixture subscribes before a tween starts, so the value published at the start is
 * recorded too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "framework/utility/screen/Tween.h"
#include "tests/support/HostedTest.h"

namespace {

struct Holder final : engine::Component {};

// 60 frames per second.
class TweenTest : public testsupport::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    holder = &engine::Scene::Current().CreateObject("holder").AddComponent<Holder>();
    subscription = signal.Subscribe([this](float p) { values.push_back(p); });
  }

  Holder* holder = nullptr;
  engine::Subject<float> signal;
  engine::Subscription subscription;
  std::vector<float> values;
};

TEST_F(TweenTest, PublishesRisingProgressThenExactlyOneAndStops) {
  Utility::Tween::TweenPercentage(*holder, 1.f, signal);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values.front(), 0.f);  // published as it starts
  host->RunFor(2.f);

  // One second is 60 frames, to which the value at the start and the closing 1 are added; the
  // range leaves room for a frame of rounding.
  EXPECT_GE(values.size(), 60u);
  EXPECT_LE(values.size(), 63u);
  EXPECT_EQ(values.back(), 1.f);
  EXPECT_GE(values[values.size() - 2], 1.f);  // the value before the final 1 reached 1
  // The loop leaves out the last pair, because the closing 1 need not be greater than the value
  // before it, which may have passed 1.
  for (std::size_t i = 1; i + 1 < values.size(); ++i) ASSERT_GT(values[i], values[i - 1]);

  const std::size_t count = values.size();
  host->Step(10);
  EXPECT_EQ(values.size(), count);
}

TEST_F(TweenTest, ZeroDurationCompletesWithoutNotANumber) {
  Utility::Tween::TweenPercentage(*holder, 0.f, signal);
  host->Step(3);
  // Progress worked out as 0 / 0 would be not-a-number, which equals nothing, itself included, so
  // this comparison would fail.
  EXPECT_EQ(values, (std::vector<float>{1.f, 1.f}));
}

TEST_F(TweenTest, StopsWithItsComponent) {
  Utility::Tween::TweenPercentage(*holder, 1.f, signal);
  holder->sceneObject().SetActive(false);
  host->Step(5);
  EXPECT_EQ(values.size(), 1u);
}

}  // namespace
