#pragma once

#include <array>
#include <cstddef>

#include "engine/haptics/HapticsBackend.h"

namespace engine {

// The headless backend: counts every pulse by kind and writes one Info line per pulse
// ("Haptics:: medium pulse"), so tests and traces see what a player would have felt.
class RecordingHapticsBackend final : public HapticsBackend {
 public:
  void Play(HapticPulse pulse) override;

  std::size_t Count(HapticPulse pulse) const;
  std::size_t Total() const;
  void Clear() { _counts = {}; }

 private:
  std::array<std::size_t, 2> _counts{};
};

}  // namespace engine
