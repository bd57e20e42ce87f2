#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/MusicDef.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicSettings.h"

// The music's packaged resources, made from the checked content: one track asset per track
// of music.json, and the settings asset, found by its resource path as the engine's data
// assets are. Tracks and settings stay where they are for the resources' lifetime.
class MusicResources {
 public:
  // The settings (the scene list, its tracks resolved, the lookup built) are packaged at
  // `settingsPath`. A scene naming no track of `music` (which the content check refuses)
  // gets none.
  MusicResources(const MusicDef& music, std::string settingsPath);
  MusicResources(const MusicResources&) = delete;
  MusicResources& operator=(const MusicResources&) = delete;

  // The settings packaged at `path`, or nullptr.
  const MusicSettings* LoadSettings(std::string_view path) const;
  // The track with this id, or nullptr.
  const AudioEvent* Track(std::string_view id) const;

 private:
  std::vector<std::unique_ptr<AudioEvent>> _tracks;
  std::map<std::string, MusicSettings, std::less<>> _settings;
};
