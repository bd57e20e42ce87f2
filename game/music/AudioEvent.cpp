/*
 * Composes and renders a loop on demand, keeping the half-made renderer between calls and only the
 * finished clip afterwards.
 */
#include "game/music/AudioEvent.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "game/music/TrackComposer.h"

void AudioEvent::Setup(engine::AudioSource& source, int nonRepeatIndex) const {
  (void)nonRepeatIndex;
  source.loop = true;
  source.SetClip(Clip());
}

const std::shared_ptr<const engine::AudioClip>& AudioEvent::Clip() const {
  // The largest possible budget asks for the whole remaining loop in one call, so this can stall a
  // frame.
  Synthesise(std::numeric_limits<std::size_t>::max());
  return _clip;
}

bool AudioEvent::Synthesise(std::size_t samples) const {
  if (_clip) return true;
  if (!_renderer) _renderer = std::make_unique<engine::LoopRenderer>(ComposeLoop(_track));
  if (!_renderer->Render(samples)) return false;
  _clip = std::make_shared<const engine::AudioClip>(_renderer->TakeClip());
  _renderer.reset();
  return true;
}
