/*
 * Draws debug lines from frame hooks and counts what is left when the render slot runs. A line
 * without a duration belongs to the frame that drew it, and one with a duration stays until its
 * time is used up.
 */
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/StaticServices.h"
#include "engine/render/DebugLines.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::DebugLines;
using engine::FrameLoop;
using engine::FrameSlot;

class DebugLinesTest : public testsupport::HostedTest {
 protected:
  DebugLinesTest() : HostedTest(0.1f) {}
};

TEST_F(DebugLinesTest, AOneFrameLineIsDrawnInItsFrameAndGoneInTheNext) {
  std::vector<std::size_t> drawn;
  bool draw = true;
  auto early = FrameLoop::AddHook(FrameSlot::Input, [&](float) {
    if (draw) DebugLines::DrawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
  });
  auto late = FrameLoop::AddHook(FrameSlot::LateSystems, [&](float) {
    DebugLines::DrawRay({0, 1, 0}, {0, 1, 0});
  });
  auto render = FrameLoop::AddHook(FrameSlot::Render,
                                   [&](float) { drawn.push_back(DebugLines::Lines().size()); });
  host->Step(3);
  draw = false;
  // Without the early line only the ray of the late hook is left, so the last count falls to 1.
  host->Step();
  // Each frame shows its own early and late lines, never the last frame's.
  EXPECT_THAT(drawn, testing::ElementsAre(2u, 2u, 2u, 1u));
  // A ray ends at its start plus its direction: (0, 1, 0) + (0, 1, 0).
  EXPECT_EQ(DebugLines::Lines().back().to, glm::vec3(0, 2, 0));
}

TEST_F(DebugLinesTest, ALineWithADurationLastsThatLongAndAResetClearsIt) {
  DebugLines::DrawLine({0, 0, 0}, {0, 0, 1}, glm::vec4(1.f), 0.45f);
  // At 0.1 s a frame, four frames make 0.4, still below 0.45, and the fifth passes it.
  host->Step(4);
  EXPECT_EQ(DebugLines::Lines().size(), 1u);
  host->Step();
  EXPECT_TRUE(DebugLines::Lines().empty());

  DebugLines::DrawLine({0, 0, 0}, {0, 0, 1}, glm::vec4(1.f), 10.f);
  engine::ResetStaticServices();
  EXPECT_TRUE(DebugLines::Lines().empty());
}

}  // namespace
