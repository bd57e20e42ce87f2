/*
 * Turns the strongest body's place along the stage's z axis into a rising progress signal. Begin
 * stores the start and registers for updates; each update measures the body, fires on a new best
 * and, at 1, stops following before telling the body. The _following flag pairs one StopUpdate
 * with each StartUpdate, so repeated starts and stops are harmless.
 */
#include "game/levels/TrackProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DestroyNotifier.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/update/UpdateSystemExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/levels/Level.h"
#include "game/player/PlayerBody.h"

float TrackProgress::Progress(float startZ, float endZ, float z) {
  if (z >= endZ) return 1.f;
  // The negated comparisons also send NaN to 0. From start 2 to end 12, z = 7 gives 5 / 10 = 0.5.
  if (!(endZ > startZ) || !(z > startZ)) return 0.f;
  // Rounding could make a point just short of the end read as 1; only the end is 1.
  return std::min((z - startZ) / (endZ - startZ), std::nextafter(1.f, 0.f));
}

void TrackProgress::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, level, "level");
  Hub::GameStarted.Subscribe([this] { Begin(); }).AddTo(token);
  Hub::LevelComplete.Subscribe([this] { StopFollowing(); }).AddTo(token);
  Hub::LevelFailed.Subscribe([this] { StopFollowing(); }).AddTo(token);
}

void TrackProgress::Begin() {
  PlayerBody* runner = level->Strongest();
  if (!runner) return;
  _runner = runner;
  _startZ = LocalZ(*runner);
  _progress = 0.f;
  // A restart while following resets the start and best, but must not register for updates twice.
  if (_following) return;
  _following = true;
  UpdateSystemExt::StartUpdate(*this);
}

void TrackProgress::OnSystemUpdate(float) {
  const PlayerBody* runner = _runner.Get();
  if (!runner) {
    StopFollowing();
    return;
  }
  const float progress = Progress(_startZ, trackLength, LocalZ(*runner));
  if (progress <= _progress) return;
  _progress = progress;
  // The body is looked up again after this, in case a subscriber destroyed it.
  SignalExt::Fire(Hub::LevelProgressChanged, progress);
  if (progress < 1.f) return;
  StopFollowing();
  // Past the end there is no row left to stop it: the run would never end.
  if (PlayerBody* body = _runner.Get()) body->ReachTrackEnd();
}

void TrackProgress::OnDestroy() { StopFollowing(); }

void TrackProgress::StopFollowing() {
  if (!_following) return;
  _following = false;
  UpdateSystemExt::StopUpdate(*this);
}

float TrackProgress::LocalZ(const PlayerBody& body) const {
  return transform().InverseTransformPoint(body.transform().Position()).z;
}
