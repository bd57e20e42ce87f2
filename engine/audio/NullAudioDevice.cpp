/*
 * Converts elapsed seconds into whole sample frames and moves the mixer on by them while started.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

bool NullAudioDevice::Start(AudioMixer& mixer) {
  _mixer = &mixer;
  _owedFrames = 0.0;
  return true;
}

void NullAudioDevice::Stop() { _mixer = nullptr; }

void NullAudioDevice::AdvanceFrame(float deltaTime) {
  if (!_mixer || !(deltaTime > 0.f)) return;
  _owedFrames += double(deltaTime) * kAudioSampleRate;
  const auto frames = static_cast<std::size_t>(_owedFrames);
  // The fraction carries over: 0.00001 seconds owes 0.48 frames, so the third such call reaches
  // 1.44, advances 1 and keeps 0.44.
  _owedFrames -= double(frames);
  if (frames > 0) _mixer->Advance(frames);
}

}  // namespace engine
