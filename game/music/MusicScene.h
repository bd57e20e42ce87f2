#pragma once

#include <string>

class AudioEvent;

// One scene-to-track pair of MusicSettings.
struct MusicScene {
  std::string SceneId;                     // the scene's name
  const AudioEvent* MusicTrack = nullptr;  // owned by the music resources
};
