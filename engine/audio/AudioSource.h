#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip through a voice of the process's mixer (Audio::Mixer), at its own volume
// under the listener's. The voice is taken when the source is created and given back when it
// is destroyed; disabling the source stops it. Game thread only.
class AudioSource : public Component {
 public:
  bool playOnAwake = true;  // play the clip as soon as the source is enabled
  bool loop = false;        // read by Play

  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  // Stops the source; Play then starts the new clip from its beginning.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float Volume() const { return _volume; }
  // Clamped to [0, 1] (NaN counts as 0). The mixer ramps to it over
  // AudioMixer::kVolumeSmoothingSeconds, so a volume set once a frame fades smoothly.
  void SetVolume(float volume);

  void Play();  // from the clip's start; nothing without a clip
  void Stop();
  bool IsPlaying() const;

  int Voice() const { return _voice; }  // the mixer voice; -1 before creation or if none was free

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1.f;
  int _voice = -1;
};

}  // namespace engine
