#include "engine/audio/BlockPlan.h"

#include <algorithm>

namespace engine {

BlockPlan PlanBlock(std::uint64_t played, std::uint64_t queued, std::size_t lead,
                    std::size_t maxFrames) {
  BlockPlan plan;
  // A queue that ran dry starts again at the speaker: what it played meanwhile was silence.
  if (queued < played) {
    plan.skip = played - queued;
    queued = played;
  }
  const std::uint64_t wanted = played + lead;
  if (wanted > queued)
    plan.frames = static_cast<std::size_t>(std::min<std::uint64_t>(wanted - queued, maxFrames));
  return plan;
}

}  // namespace engine
