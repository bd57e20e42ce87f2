/*
 * Keeps debug lines in one static list, which DrawLine appends to and a frame hook prunes. The
 * first use of the list, even just reading it, also registers the hook and a static reset that
 * empties it.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
  std::vector<DebugLines::Line> lines;
  Subscription expiry;
};

State& Storage();

void DropExpired(float) {
  const int frame = Time::FrameCount();
  const float now = Time::GameTime();
  std::erase_if(Storage().lines, [&](const DebugLines::Line& line) {
    // Both tests are needed: a line of duration 0 has expiresAt equal to the current time at once,
    // and only the frame test keeps it until the next frame.
    return line.frame < frame && line.expiresAt <= now;
  });
}

// The expiry hook is added once per process and outlives resets; the lines do not.
State& Storage() {
  static State state = [] {
    RegisterStaticReset(&DebugLines::Clear);
    return State{{}, FrameLoop::AddHook(FrameSlot::DebugLineExpiry, &DropExpired)};
  }();
  return state;
}

}  // namespace

void DebugLines::DrawLine(glm::vec3 from, glm::vec3 to, glm::vec4 color, float durationSeconds) {
  Storage().lines.push_back(
      Line{from, to, color, Time::GameTime() + durationSeconds, Time::FrameCount()});
}

const std::vector<DebugLines::Line>& DebugLines::Lines() { return Storage().lines; }
void DebugLines::Clear() { Storage().lines.clear(); }

}  // namespace engine
