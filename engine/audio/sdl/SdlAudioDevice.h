#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The windowed build's audio device: SDL opens the system's output in the mixer's format
// (float, stereo, kAudioSampleRate; SDL converts where the hardware differs) and pulls frames
// from the mixer on its own thread. SDL_AUDIODRIVER picks the driver as usual ("dummy" plays
// into nothing, for machines without sound).
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override { Stop(); }

  // Opens the default output; false, with one warning naming SDL's reason, when there is none.
  // What the sound libraries print themselves while SDL looks for an output (ALSA's lines
  // where there is no card) is kept off standard error.
  bool Start(AudioMixer& mixer) override;
  // Closes the output; SDL waits for a callback in progress, so the mixer is free after it.
  void Stop() override;

  const std::string& DriverName() const { return _driver; }  // empty when not started

 private:
  std::uint32_t _device = 0;  // SDL's device id; 0: none open
  bool _subsystem = false;    // this device started SDL's audio subsystem
  std::string _driver;
};

}  // namespace engine
