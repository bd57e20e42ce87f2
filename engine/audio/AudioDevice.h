#pragma once

namespace engine {

class AudioMixer;

// What turns the mixer's frames into sound: the SDL device in a window, the worklet's in a
// browser page, the null device headless. Installed through Audio::SetDevice, which starts and
// stops it.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Begins pulling frames from `mixer`, which outlives the device's run. False when the device
  // cannot play (it has said why in the log, in one line); Audio then falls back to the null
  // device without a word of its own.
  virtual bool Start(AudioMixer& mixer) = 0;
  // Stops pulling: once it returns, the device no longer touches the mixer. Harmless when
  // not started.
  virtual void Stop() = 0;
  // Game thread, once a frame, after the frame's audio commands: a device that renders on the
  // game thread does it here. `deltaTime`: the frame's seconds.
  virtual void AdvanceFrame(float deltaTime) { (void)deltaTime; }
};

}  // namespace engine
