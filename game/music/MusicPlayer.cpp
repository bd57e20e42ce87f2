/*
 * Runs a two-phase fade on one audio source, steered by flags that the scene load and a waiting
 * routine set and Update clears. A scene with a track starts WaitForLerpEnd, which holds back
 * until no fade runs and then raises both flags. Update fades out first, makes NextTrack current
 * at silence, then fades in while the sound is synthesised piece by piece.
 */
#include "game/music/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicResources.h"

namespace {

// The engine's approximate equality of floats: equal within a millionth of the larger, or
// within a few of the smallest float steps near zero.
bool Approximately(float a, float b) {
  // Against 0 the relative term can never pass, so the tiny absolute one decides.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.f);
}

bool SameTrack(const AudioEvent* a, const AudioEvent* b) {
  return a == nullptr || b == nullptr ? a == b : *a == *b;
}

}  // namespace

void MusicPlayer::Awake() {
  // The engine has one scene a run, so the player lives as long as it does without asking.
  MusicSettings = &RequireField(*this, resources.get(), "resources").Settings();
  _fadeOutTime = MusicSettings->TrackFadeoutTime;
  _source = &sceneObject().AddComponent<engine::AudioSource>();
  _source->playOnAwake = false;
  _source->SetVolume(_previousTrackVolume);
}

void MusicPlayer::Start() {
  if (!sceneName.empty()) OnSceneLoaded(sceneName);
}

void MusicPlayer::OnSceneLoaded(std::string_view loadedScene) {
  _initialTrackVolume = _previousTrackVolume;
  const AudioEvent* track = MusicSettings->GetAudioForCurrentScene(loadedScene);
  // Drops a switch still waiting for a fade, so the latest scene wins.
  StopRoutine(_waitForLerpEndRoutine);
  _waitForLerpEndRoutine = {};
  if (!track) {
    NextTrack = nullptr;
    _lerpToZero = true;
    _lerpStarted = engine::Time::GameTime();
    // Cancels a pending or running fade-in; otherwise Update would raise the volume again after
    // the silence.
    _switchingToNextTrack = false;
    return;
  }
  _waitForLerpEndRoutine = StartRoutine(WaitForLerpEnd(track));
}

engine::Routine MusicPlayer::WaitForLerpEnd(const AudioEvent* track) {
  while (_switchingToNextTrack || _lerpToZero) co_await engine::Seconds{_waitDelay};
  // Compared only after the wait, because the fade that just ended may have changed
  // CurrentlyPlaying.
  if (SameTrack(track, CurrentlyPlaying)) co_return;
  NextTrack = track;
  _initialTrackVolume = _source->Volume();
  _lerpStarted = engine::Time::GameTime();
  _nextTrackVolume = track->SampleVolume();
  _switchingToNextTrack = true;
  // With both flags up, Update takes the fade-out branch first and the fade-in follows.
  _lerpToZero = true;
  co_await engine::NextFrame{};
}

void MusicPlayer::Update() {
  const float now = engine::Time::GameTime();
  if (_lerpToZero) {
    _lerpSince = now - _lerpStarted;
    _percentageCompleted = _lerpSince / _fadeOutTime;
    // From volume 0.8 over 2 seconds, 0.5 seconds in gives 0.8 * (1 - 0.25) = 0.6.
    const float volume = _initialTrackVolume * (1.f - std::clamp(_percentageCompleted, 0.f, 1.f));
    _previousTrackVolume = volume;
    _source->SetVolume(volume);
    // A source already at volume 0, as on the first load, swaps tracks on the first frame.
    if (_percentageCompleted >= 1.f || Approximately(volume, 0.f)) {
      CurrentlyPlaying = NextTrack;
      _lerpToZero = false;
      // Restarts the clock so that the fade-in begins at 0.
      _lerpStarted = now;
      _awaitingSound = CurrentlyPlaying != nullptr;
      NextTrack = nullptr;
    }
  } else if (_switchingToNextTrack) {
    _lerpSince = now - _lerpStarted;
    _percentageCompleted = _lerpSince / _fadeOutTime;
    const float volume = _nextTrackVolume * std::clamp(_percentageCompleted, 0.f, 1.f);
    _previousTrackVolume = volume;
    _source->SetVolume(volume);
    if (_percentageCompleted >= 1.f) _switchingToNextTrack = false;
  }
  // Outside the fade branches, so synthesis goes on even when the fade-in has ended.
  if (_awaitingSound) StartTrackOnceSynthesised();
}

void MusicPlayer::StartTrackOnceSynthesised() {
  if (!CurrentlyPlaying->Synthesise(_synthSamplesPerFrame)) return;
  _awaitingSound = false;
  CurrentlyPlaying->Setup(*_source, -1);
  _source->Play();
}
