#include "engine/haptics/RecordingHapticsBackend.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void RecordingHapticsBackend::Play(HapticPulse pulse) {
  ++_counts[static_cast<std::size_t>(pulse)];
  Log::Info("Haptics:: " + std::string(HapticPulseName(pulse)) + " pulse");
}

std::size_t RecordingHapticsBackend::Count(HapticPulse pulse) const {
  return _counts[static_cast<std::size_t>(pulse)];
}

std::size_t RecordingHapticsBackend::Total() const { return _counts[0] + _counts[1]; }

}  // namespace engine
