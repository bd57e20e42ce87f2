#pragma once

namespace engine {

// The one sample format the game's audio uses from synthesis to the device: 32-bit float
// samples in [-1, 1] at this rate. Clips are mono; the mixer writes interleaved stereo frames.
constexpr int kAudioSampleRate = 48000;  // frames per second
constexpr int kAudioChannels = 2;        // left, right

}  // namespace engine
