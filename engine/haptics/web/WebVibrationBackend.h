#pragma once

#include "engine/haptics/HapticsBackend.h"

namespace engine {

// Plays pulses through the page's vibration API (navigator.vibrate), for as long as each pulse
// lasts. A browser without one (most desktops, some phones) feels them nowhere, as a phone
// without the hardware; Haptics' off switch is checked before this.
class WebVibrationBackend final : public HapticsBackend {
 public:
  void Play(HapticPulse pulse) override;
};

}  // namespace engine
