/*
 * Builds the track assets and the settings once, then answers lookups with pointers into its own
 * storage.
 */
#include "game/music/MusicResources.h"

MusicResources::MusicResources(const MusicDef& music, std::string settingsPath) {
  for (const MusicTrackDef& track : music.tracks)
    _tracks.push_back(std::make_unique<AudioEvent>(track));
  MusicSettings settings;
  settings.TrackFadeoutTime = music.TrackFadeoutTime;
  // Needs _tracks filled first, since Track searches it for each scene's MusicTrack and yields
  // null when the id is absent.
  for (const MusicSceneDef& scene : music.MusicSceneList)
    settings.MusicSceneList.push_back({scene.SceneId, Track(scene.MusicTrack)});
  settings.OnEnable();
  _settings.emplace(std::move(settingsPath), std::move(settings));
}

const MusicSettings* MusicResources::LoadSettings(std::string_view path) const {
  const auto found = _settings.find(path);
  return found == _settings.end() ? nullptr : &found->second;
}

const AudioEvent* MusicResources::Track(std::string_view id) const {
  for (const auto& track : _tracks)
    if (track->Id() == id) return track.get();
  return nullptr;
}
