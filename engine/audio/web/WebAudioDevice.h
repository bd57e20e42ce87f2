#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {

// The browser page's audio device: an AudioContext at the mixer's rate whose AudioWorklet plays
// blocks the mixer renders on the game thread, posted to the worklet over its port (a page
// served without cross-origin isolation has no SharedArrayBuffer to share a ring through). Each
// frame it tops the worklet's queue up to about 80 ms ahead of the speaker (see PlanBlock).
// Browsers start a context only from a player's gesture: the first touch, click or key resumes
// it; a hidden page suspends it and a shown one resumes it. While the context does not play, the
// mixer moves on in game time as headless, so sounds neither pile up nor jump. The sound switch
// reaches this device only through the listener's volume the mixer applies.
//
// For the page's tests, Module.knocklineAudioState() gives the context's state ("running",
// "suspended", ...), its sample rate, the listener's gain the last block was made with and the
// loudest sample posted since the last call.
class WebAudioDevice final : public AudioDevice {
 public:
  WebAudioDevice() = default;
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;
  ~WebAudioDevice() override { Stop(); }

  // Makes the context (suspended until a gesture) and loads the worklet; false, with one
  // warning, where the page has no AudioContext or no AudioWorklet (a page not served from a
  // secure origin).
  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  void AdvanceFrame(float deltaTime) override;

 private:
  AudioMixer* _mixer = nullptr;
  NullAudioDevice _idle;      // the mixer's clock while the context does not play
  std::uint64_t _queued = 0;  // the speaker's frame the worklet's queue reaches
  bool _playing = false;      // the context played at the last frame
  std::vector<float> _block;  // interleaved stereo, storage kept
};

}  // namespace engine
