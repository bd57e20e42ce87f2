#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/game/player/LobbyFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Input;

class MergeAllocationTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();
    bodies = OpenLobby({3, 2});
  }

  // One drag through the pick ray on the press and on the release, refused: the body of
  // level 2 dropped on the one of level 3 goes back to its place.
  void DragOnce() {
    const glm::vec2 from = ScreenPoint(*bodies[1]);
    const glm::vec2 to = ScreenPoint(*bodies[0]);
    Input::InjectPointerDown(from);
    Step(1);
    for (int i = 1; i <= 8; ++i) {
      Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 8.f));
      Step(1);
    }
    Input::InjectPointerUp(to);
    Step(1);
  }

  std::vector<PlayerBody*> bodies;
};

TEST_F(MergeAllocationTest, PickingDraggingAndDroppingAllocateNothingPerFrame) {
  for (int i = 0; i < 3; ++i) DragOnce();  // every list of the frame at its size

  const std::uint64_t allocations = testsupport::AllocationsDuring([&] {
    for (int i = 0; i < 5; ++i) DragOnce();
  });

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(bodies[1]->transform().Position(), PlacePosition(1)) << "the drags did run";
  EXPECT_EQ(PlayerProfile::Bodies(), (std::vector<int>{3, 2}));
}

}  // namespace
