/*
 * Passes pulses from one shared state to the installed backend, or to the built-in recorder when
 * none is installed.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {

struct Haptics::State {
  static constexpr ServiceKey kService = kEngineServices.Key("Haptics");
  void Reset() { Haptics::Reset(); }
  bool enabled = true;
  RecordingHapticsBackend recorder;
  // Never null: SetBackend turns null into the recorder, so Play can call through it unchecked.
  HapticsBackend* backend = &recorder;
};

Haptics::State& Haptics::S() { return StaticService<State>::Get(); }

void Haptics::Reset() {
  State& s = S();
  s.enabled = true;
  s.recorder.Clear();
  // Lets go of the installed backend, whose owner may then destroy it.
  s.backend = &s.recorder;
}

bool Haptics::Enabled() { return S().enabled; }
void Haptics::SetEnabled(bool enabled) { S().enabled = enabled; }

void Haptics::Play(HapticPulse pulse) {
  State& s = S();
  if (s.enabled) s.backend->Play(pulse);
}

void Haptics::SetBackend(HapticsBackend* backend) {
  State& s = S();
  s.backend = backend ? backend : &s.recorder;
}

RecordingHapticsBackend& Haptics::Recorder() { return S().recorder; }

}  // namespace engine
