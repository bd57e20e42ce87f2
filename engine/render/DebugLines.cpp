/*
 * Keeps all debug lines in one shared state: DrawLine appends, Lines hands out the live vector,
 * and the frame loop hook held by that state drops what has expired.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/StaticService.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Declared ahead because State takes its address, while its body needs Storage.
void DropExpired(float);

// The expiry hook is added once per process and outlives resets; the lines do not.
struct State {
  static constexpr ServiceKey kService = kEngineServices.Key("DebugLines");
  std::vector<DebugLines::Line> lines;
  Subscription expiry = FrameLoop::AddHook(FrameSlot::DebugLineExpiry, &DropExpired);
  void Reset() { lines.clear(); }
};

State& Storage() { return StaticService<State>::Get(); }

void DropExpired(float) {
  const int frame = Time::FrameCount();
  const float now = Time::GameTime();
  // Both tests are needed. A line with duration 0 added in frame 10 at time 2.0 expires at 2.0:
  // the frame test keeps it through frame 10, and `<=` drops it in frame 11 even if game time
  // stood still.
  std::erase_if(Storage().lines, [&](const DebugLines::Line& line) {
    return line.frame < frame && line.expiresAt <= now;
  });
}

}  // namespace

void DebugLines::DrawLine(glm::vec3 from, glm::vec3 to, glm::vec4 color, float durationSeconds) {
  Storage().lines.push_back(
      Line{from, to, color, Time::GameTime() + durationSeconds, Time::FrameCount()});
}

const std::vector<DebugLines::Line>& DebugLines::Lines() { return Storage().lines; }
void DebugLines::Clear() { Storage().Reset(); }

}  // namespace engine
