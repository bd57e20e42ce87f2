/*
 * Keeps the output volume in one atomic float, written on the game thread and read on the
 * device's; relaxed order is enough because no other data is published through it.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {

struct AudioListener::State {
  static constexpr ServiceKey kService = kEngineServices.Key("AudioListener");
  void Reset() { AudioListener::Reset(); }
  std::atomic<float> volume = 1.f;  // read by the mixer on the device's thread
};

AudioListener::State& AudioListener::S() { return StaticService<State>::Get(); }

void AudioListener::Reset() { S().volume.store(1.f, std::memory_order_relaxed); }

float AudioListener::Volume() { return S().volume.load(std::memory_order_relaxed); }

void AudioListener::SetVolume(float volume) {
  // NaN fails the comparison and so takes the 0 branch.
  S().volume.store(volume >= 0.f ? std::min(volume, 1.f) : 0.f, std::memory_order_relaxed);
}

}  // namespace engine
