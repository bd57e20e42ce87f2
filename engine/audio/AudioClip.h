#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine {

// A sound held in memory: mono samples at kAudioSampleRate. Clips are shared read-only
// (std::shared_ptr<const AudioClip>) between the game thread and the device's thread, and
// never change once made.
struct AudioClip {
  std::string name;
  std::vector<float> samples;  // one per frame, [-1, 1]

  double Seconds() const { return double(samples.size()) / kAudioSampleRate; }
};

}  // namespace engine
