/*
 * Creates the tracks before the scene list, because Track finds a scene's track only among those
 * already added.
 */
#include "game/music/MusicResources.h"

MusicResources::MusicResources(const MusicDef& music) {
  for (const MusicTrackDef& track : music.tracks)
    _tracks.push_back(std::make_unique<AudioEvent>(track));
  _settings.TrackFadeoutTime = music.TrackFadeoutTime;
  for (const MusicSceneDef& scene : music.MusicSceneList)
    _settings.MusicSceneList.push_back({scene.SceneId, Track(scene.MusicTrack)});
  // Must follow the loop above: the lookup is built from the finished list.
  _settings.OnEnable();
}

const AudioEvent* MusicResources::Track(std::string_view id) const {
  for (const auto& track : _tracks)
    if (track->Id() == id) return track.get();
  return nullptr;
}
