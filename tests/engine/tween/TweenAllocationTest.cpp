// Tween frames allocate nothing in steady state: whole headless frames counted with the
// counting allocator while endless tweens keep moving and sequences that end hand over to new
// ones.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Tweens;

constexpr int kPanels = 30;
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;  // ten seconds: every tween below ends or loops many times

// Pulses its object: each pulse is a sequence (a scale, then a pause) which, when it ends,
// starts the next one the other way, so ended tweens keep handing their slots on.
class Pulse final : public engine::Component {
 public:
  int handovers = 0;

 protected:
  void Start() override { Next(); }

 private:
  void Next() {
    _to = glm::vec3(3.f) - _to;
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(transform(), _to, 0.2f))
        .AppendInterval(0.05f)
        .OnComplete([this] {  // small enough for std::function's own buffer
          ++handovers;
          Next();
        });
  }

  glm::vec3 _to{1.5f};
};

class TweenAllocationTest : public testsupport::HostedTest {};

TEST_F(TweenAllocationTest, SteadyTweenFramesAllocateNothing) {
  engine::Scene& scene = engine::Scene::Current();
  Pulse* pulse = nullptr;
  for (int i = 0; i < kPanels; ++i) {
    engine::SceneObject& panel = scene.CreateObject("Panel");
    auto& rect = panel.AddComponent<engine::UiRect>();
    auto& group = panel.AddComponent<engine::UiGroup>();
    const float seconds = 0.3f + 0.01f * static_cast<float>(i);
    // Endless tweens of every property and both kinds of loop; every third panel pulses.
    Tweens::SizeTo(rect, {300.f, 40.f}, seconds).SetLoops(-1).SetEase(engine::Ease::InOutBack);
    Tweens::AnchoredPositionTo(rect, {10.f, 20.f}, seconds).SetDelay(0.1f).SetLoops(-1);
    Tweens::AlphaTo(group, 0.f, seconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutSine);
    if (i % 3 == 0) {
      pulse = &panel.AddComponent<Pulse>();
    } else {
      Tweens::ScaleTo(panel.transform(), glm::vec3(2.f), seconds)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  host->Step(kWarmUpFrames);
  const int activeTweens = engine::TweenSystem::ActiveCount();
  const int handoversBefore = pulse->handovers;

  const std::uint64_t allocations = testsupport::AllocationsDuring([&] { host->Step(kFrames); });

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(engine::TweenSystem::ActiveCount(), activeTweens);
  EXPECT_GE(pulse->handovers - handoversBefore, 30);  // one every quarter second
}

}  // namespace
