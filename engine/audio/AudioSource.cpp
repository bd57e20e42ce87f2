/*
 * Passes a component's sound calls on to the mixer voice taken in Awake. The source keeps its own
 * clip and volume, so both can be set before a voice exists; while _voice is -1 the mixer is left
 * alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Awake() {
  AudioMixer& mixer = Audio::Mixer();
  _voice = mixer.AcquireVoice();
  if (_voice < 0) {
    Log::Warning("AudioSource:: every mixer voice is taken; this source stays silent", this);
    return;
  }
  // Jumps to the stored volume, so the first sound does not ramp down from the full gain a new
  // voice has.
  mixer.FadeTo(_voice, _volume, 0.f);
  mixer.SetClip(_voice, _clip);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (_voice >= 0) Audio::Mixer().ReleaseVoice(_voice);
  // Later calls then do nothing instead of reaching a voice that another source may have taken.
  _voice = -1;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  _clip = std::move(clip);
  if (_voice >= 0) Audio::Mixer().SetClip(_voice, _clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = volume >= 0.f ? std::min(volume, 1.f) : 0.f;
  if (_voice >= 0) Audio::Mixer().SetVolume(_voice, _volume);
}

void AudioSource::Play() {
  if (_voice >= 0 && _clip) Audio::Mixer().Play(_voice, loop);
}

void AudioSource::Stop() {
  if (_voice >= 0) Audio::Mixer().Stop(_voice);
}

bool AudioSource::IsPlaying() const { return _voice >= 0 && Audio::Mixer().IsPlaying(_voice); }

}  // namespace engine
