/*
 * Renders a track's loop on demand and gives the same clip to each source it sets up.
 */
#include "game/music/AudioEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthLoop.h"
#include "game/music/TrackComposer.h"

void AudioEvent::Setup(engine::AudioSource& source, int nonRepeatIndex) const {
  (void)nonRepeatIndex;
  source.loop = true;
  source.SetClip(Clip());
}

const std::shared_ptr<const engine::AudioClip>& AudioEvent::Clip() const {
  // A copy made before the first call renders its own clip.
  if (!_clip)
    _clip = std::make_shared<const engine::AudioClip>(engine::RenderLoop(ComposeLoop(_track)));
  return _clip;
}
