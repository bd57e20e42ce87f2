#pragma once

namespace engine {

// The one listener every sound is heard through. Its volume scales all audio output: 0 is
// silent, 1 is full. Set on the game thread; the mixer reads it on the device's thread.
class AudioListener {
 public:
  static float Volume();
  // Clamped to [0, 1]; NaN counts as 0, so a bad computation silences rather than blasts.
  static void SetVolume(float volume);

 private:
  struct State;
  static State& S();
  static void Reset();
};

}  // namespace engine
