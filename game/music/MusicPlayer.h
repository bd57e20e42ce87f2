#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/utility/components/Singleton.h"
#include "game/music/MusicSettings.h"

namespace engine {
class AudioSource;
}
class AudioEvent;
class MusicResources;

// The one long-lived music player: on each scene load it cross-fades to the scene's track
// through its single audio source. The old track fades to silence over TrackFadeoutTime, the
// new one is loaded and fades up to its own volume over the same time. A scene with the track
// already playing leaves the music untouched; a scene without a track fades it out (the last
// track is left in the source at volume 0, not stopped). A switch asked for during a fade waits
// for the fade to end. A track's sound is synthesised a bounded piece a frame, so no frame waits
// for it: the fades keep their times, and the track joins its fade-in once made. It takes the
// engine's own per-frame call.
class MusicPlayer : public Utility::Singleton<MusicPlayer> {
 public:
  struct Wiring {
    std::shared_ptr<const MusicResources> resources;  // the tracks and the settings
    // The scene it is composed into. The engine composes one scene a run; its load reaches
    // the player when that scene's first frame begins.
    std::string sceneName;
  };

  explicit MusicPlayer(Wiring wiring)
      : resources(std::move(wiring.resources)), sceneName(std::move(wiring.sceneName)) {}

  const AudioEvent* CurrentlyPlaying = nullptr;  // the track in the audio source
  const AudioEvent* NextTrack = nullptr;         // replaces it at the end of the fade-out
  const ::MusicSettings* MusicSettings = nullptr;

  // The engine's notification after a scene has loaded, with the scene's name.
  void OnSceneLoaded(std::string_view loadedScene);

  engine::AudioSource* Source() const { return _source; }

 protected:
  // Takes the resources' settings (std::logic_error when it was given no resources) and adds
  // the audio source, silent and not playing.
  void Awake() override;
  void Start() override;
  bool TakesEngineUpdate() const override { return true; }
  void Update() override;

 private:
  static constexpr float _waitDelay = 0.1f;  // seconds between checks of a pending switch
  // About 3 ms of synthesis a frame on a desktop core: a few dozen frames for a long loop.
  static constexpr std::size_t _synthSamplesPerFrame = std::size_t{1} << 18;

  // Synthesises the current track's next piece and, once it is made, starts it.
  void StartTrackOnceSynthesised();

  engine::Routine WaitForLerpEnd(const AudioEvent* track);

  std::shared_ptr<const MusicResources> resources;
  std::string sceneName;

  bool _switchingToNextTrack = false;  // fade-in in progress, or pending after the fade-out
  float _lerpStarted = 0.f;            // game time at which the current fade began
  float _lerpSince = 0.f;
  float _percentageCompleted = 0.f;
  float _initialTrackVolume = 0.f;   // at the start of the fade-out
  float _previousTrackVolume = 0.f;  // last volume given to the source
  float _nextTrackVolume = 0.f;      // target of the fade-in
  float _fadeOutTime = 1.f;          // seconds
  engine::AudioSource* _source = nullptr;
  bool _lerpToZero = false;     // fade-out in progress
  bool _awaitingSound = false;  // the current track is not yet in the source: being synthesised
  engine::RoutineHandle _waitForLerpEndRoutine;
};
