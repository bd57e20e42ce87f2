#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/music/MusicScene.h"

class AudioEvent;

// Which music track belongs to which scene, and how long a cross-fade's halves take.
class MusicSettings {
 public:
  float TrackFadeoutTime = 1.f;  // seconds: the fade-out, and then the fade-in
  std::vector<MusicScene> MusicSceneList;

  // Builds the lookup from the list, as when the asset is enabled (which loading does): the
  // first pair per scene name wins.
  void OnEnable();
  // The track registered for the scene, or nullptr.
  const AudioEvent* GetAudioForCurrentScene(std::string_view sceneId) const;

 private:
  std::map<std::string, const AudioEvent*, std::less<>> _sceneMusic;
};
