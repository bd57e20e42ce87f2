#pragma once

#include "engine/haptics/HapticPulse.h"
#include "engine/haptics/HapticsBackend.h"
#include "engine/haptics/RecordingHapticsBackend.h"

namespace engine {

// Haptic feedback: short pulses behind one global off switch (the player's vibration
// setting). Pulses played while disabled are dropped, not queued.
class Haptics {
 public:
  static bool Enabled();
  static void SetEnabled(bool enabled);

  static void Play(HapticPulse pulse);

  // The device behind the pulses. Not owned: it must stay alive while installed, and is
  // uninstalled by SetBackend(nullptr) or a reset, which bring back the recorder.
  static void SetBackend(HapticsBackend* backend);
  // The default backend; it sees the pulses only while no other backend is installed.
  static RecordingHapticsBackend& Recorder();

 private:
  struct State;
  static State& S();
  static void Reset();
};

}  // namespace engine
