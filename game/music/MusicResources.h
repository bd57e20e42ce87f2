#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/MusicDef.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicSettings.h"

// The music's packaged resources, made from the checked content: one track asset per track
// of music.json, and the settings asset. Tracks and settings stay where they are for the
// resources' lifetime.
class MusicResources {
 public:
  // The settings: the scene list, its tracks resolved, the lookup built. A scene naming no
  // track of `music` (which the content check refuses) gets none.
  explicit MusicResources(const MusicDef& music);
  MusicResources(const MusicResources&) = delete;
  MusicResources& operator=(const MusicResources&) = delete;

  const MusicSettings& Settings() const { return _settings; }
  // The track with this id, or nullptr.
  const AudioEvent* Track(std::string_view id) const;

 private:
  std::vector<std::unique_ptr<AudioEvent>> _tracks;
  MusicSettings _settings;
};
