#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// What a device that renders on the game thread and queues blocks for the speaker does this
// frame. It keeps about `lead` frames queued ahead of what the speaker has played: enough to
// ride out a late frame, little enough that a sound is heard soon after the game plays it.
struct BlockPlan {
  std::uint64_t skip =
      0;  // frames the speaker played past the queue (it ran dry): moved on, unmade
  std::size_t frames = 0;  // frames to render and queue now
};

// `played`: frames the speaker has played; `queued`: frames handed to it so far; at most
// `maxFrames` are rendered in one go (a long stall does not make one huge block).
BlockPlan PlanBlock(std::uint64_t played, std::uint64_t queued, std::size_t lead,
                    std::size_t maxFrames);

}  // namespace engine
