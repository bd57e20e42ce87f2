/*
 * Derives the current Unix time from a stored start-up epoch plus the engine's running time, so
 * the system clock is read only when no epoch is set.
 */
#include "game/ui/rateus/UnixClock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/StaticService.h"
#include "engine/core/Time.h"
#include "game/services/GameServices.h"

namespace {

struct Clock {
  static constexpr engine::ServiceKey kService = kGameServices.Key("UnixClock");
  std::optional<std::int64_t> epoch;
  void Reset() { epoch.reset(); }
};

std::optional<std::int64_t>& Epoch() { return engine::StaticService<Clock>::Get().epoch; }

}  // namespace

std::int64_t UnixClock::Now() {
  std::optional<std::int64_t>& epoch = Epoch();
  const double sinceStartup = engine::Time::RealTimeSinceStartup();
  if (!epoch) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Taking off the elapsed seconds gives the time at start-up: a system time of 1000000 read
    // 12.7 seconds in stores 999988, and a call at 20.2 seconds returns 1000008.
    epoch = std::chrono::duration_cast<std::chrono::seconds>(now).count() -
            static_cast<std::int64_t>(std::floor(sinceStartup));
  }
  return *epoch + static_cast<std::int64_t>(std::floor(sinceStartup));
}

void UnixClock::SetEpoch(std::int64_t seconds) { Epoch() = seconds; }

void UnixClock::Reset() { engine::StaticService<Clock>::Get().Reset(); }
