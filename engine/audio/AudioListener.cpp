#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/StaticServices.h"

namespace engine {

struct AudioListener::State {
  State() { RegisterStaticReset(&AudioListener::Reset); }
  float volume = 1.f;
};

AudioListener::State& AudioListener::S() {
  static State state;
  return state;
}

void AudioListener::Reset() { S().volume = 1.f; }

float AudioListener::Volume() { return S().volume; }

void AudioListener::SetVolume(float volume) {
  S().volume = volume >= 0.f ? std::min(volume, 1.f) : 0.f;
}

}  // namespace engine
