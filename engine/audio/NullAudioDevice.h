#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"

namespace engine {

// The headless device: it plays nothing, but each frame moves the mixer on by that frame's
// worth of sound (on the game thread, making no samples), so voices move through their clips
// and fades run in step with game time as they would through speakers.
class NullAudioDevice final : public AudioDevice {
 public:
  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  void AdvanceFrame(float deltaTime) override;

 private:
  AudioMixer* _mixer = nullptr;
  double _owedFrames = 0.0;  // the part of a frame that the frames so far did not make whole
};

}  // namespace engine
