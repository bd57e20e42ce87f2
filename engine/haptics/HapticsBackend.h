#pragma once

#include "engine/haptics/HapticPulse.h"

namespace engine {

// What turns a pulse into something the player feels: a controller's rumble in the windowed
// build, the recorder headless. Haptics calls it only while feedback is enabled.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticPulse pulse) = 0;
};

}  // namespace engine
