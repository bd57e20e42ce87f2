/*
 * Copies the scene list into a map by name; a null result means an unlisted scene or one listed
 * without a track.
 */
#include "game/music/MusicSettings.h"

void MusicSettings::OnEnable() {
  for (const MusicScene& scene : MusicSceneList)
    _sceneMusic.try_emplace(scene.SceneId, scene.MusicTrack);
}

const AudioEvent* MusicSettings::GetAudioForCurrentScene(std::string_view sceneId) const {
  const auto found = _sceneMusic.find(sceneId);
  return found == _sceneMusic.end() ? nullptr : found->second;
}
