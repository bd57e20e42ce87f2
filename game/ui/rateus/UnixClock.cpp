/*
 * Tells the time as a stored start-up epoch plus the engine's elapsed seconds, so a system clock
 * changed after the first reading has no effect until a reset.
 */
#include "game/ui/rateus/UnixClock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/StaticServices.h"
#include "engine/core/Time.h"

namespace {

std::optional<std::int64_t>& Epoch() {
  static auto* epoch = [] {
    engine::RegisterStaticReset(&UnixClock::Reset);
    return new std::optional<std::int64_t>;
  }();
  return *epoch;
}

}  // namespace

std::int64_t UnixClock::Now() {
  std::optional<std::int64_t>& epoch = Epoch();
  const double sinceStartup = engine::Time::RealTimeSinceStartup();
  if (!epoch) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // First read 12.7 s after start-up with the system clock at 1000, the epoch becomes 1000 - 12
    // = 988, and the call returns 988 + 12 = 1000.
    epoch = std::chrono::duration_cast<std::chrono::seconds>(now).count() -
            static_cast<std::int64_t>(std::floor(sinceStartup));
  }
  return *epoch + static_cast<std::int64_t>(std::floor(sinceStartup));
}

void UnixClock::SetEpoch(std::int64_t seconds) { Epoch() = seconds; }

void UnixClock::Reset() { Epoch().reset(); }
