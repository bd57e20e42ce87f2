#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

// The process's audio: one mixer and the device that plays it. The null device plays until a
// host installs another (the windowed host, the SDL device). Each frame, in the late systems'
// slot, the mixer hands over the frame's commands and the device takes its turn.
class Audio {
 public:
  static AudioMixer& Mixer();
  static AudioDevice& Device();
  static NullAudioDevice& NullDevice();

  // Stops the device in use and starts `device` (nullptr: the null device). Not owned: it must
  // stay alive while installed. A device that cannot start leaves the null device installed
  // and false returned. A reset stops an installed device and brings back the null device.
  static bool SetDevice(AudioDevice* device);

 private:
  struct State;
  static State& S();
  static void Reset();
};

}  // namespace engine
