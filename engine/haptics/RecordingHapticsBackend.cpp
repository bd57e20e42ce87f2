#include "engine/haptics/RecordingHapticsBackend.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

void RecordingHapticsBackend::Play(HapticPulse pulse) {
  // One fixed line per kind: a pulse in a steady frame must not build a string (with the log
  // off, nothing is written and nothing allocated).
  static constexpr std::array<std::string_view, 2> kLines{"Haptics:: medium pulse",
                                                          "Haptics:: heavy pulse"};
  const auto kind = static_cast<std::size_t>(pulse);
  ++_counts[kind];
  Log::Info(kLines[kind]);
}

std::size_t RecordingHapticsBackend::Count(HapticPulse pulse) const {
  return _counts[static_cast<std::size_t>(pulse)];
}

std::size_t RecordingHapticsBackend::Total() const { return _counts[0] + _counts[1]; }

}  // namespace engine
