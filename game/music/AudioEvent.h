#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LoopRenderer.h"
#include "game/content/MusicDef.h"

namespace engine {
class AudioSource;
}

// A music track as the music player uses it: a looping sound with the volume to play it at.
// The sound is synthesised from the track's parameters when first needed, at once or a piece
// at a time, then kept.
class AudioEvent {
 public:
  explicit AudioEvent(MusicTrackDef track) : _track(std::move(track)) {}

  const std::string& Id() const { return _track.id; }

  // Loads the track's sound into `source`, looping. `nonRepeatIndex` names a variation not to
  // pick again (-1: none); a track has one sound, so there is nothing to avoid.
  void Setup(engine::AudioSource& source, int nonRepeatIndex) const;
  // The volume to play this track at, [0, 1].
  float SampleVolume() const { return _track.volume; }

  // The synthesised loop, made now if it is not yet.
  const std::shared_ptr<const engine::AudioClip>& Clip() const;
  // Synthesises about `samples` more samples of the loop; returns whether it is made.
  bool Synthesise(std::size_t samples) const;

  // The same track: the same asset, known by its id.
  friend bool operator==(const AudioEvent& a, const AudioEvent& b) { return a.Id() == b.Id(); }

 private:
  MusicTrackDef _track;
  mutable std::unique_ptr<engine::LoopRenderer> _renderer;  // while the loop is part-made
  mutable std::shared_ptr<const engine::AudioClip> _clip;
};
