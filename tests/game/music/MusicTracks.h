#pragma once

#include <string>

#include "game/content/MusicDef.h"

// Small tracks for the music tests: one bar of a few plucked notes, quick to synthesise.
inline MusicTrackDef TestTrack(std::string id, float volume, MusicKey key = MusicKey::C) {
  MusicTrackDef track{.id = std::move(id), .tempo = 120.f, .key = key, .volume = volume};
  track.progression = {1, 5};
  track.parts = {{.play = MusicPartPlays::Tones, .pattern = {1, 2, 3, 0}, .release = 0.1f}};
  return track;
}
