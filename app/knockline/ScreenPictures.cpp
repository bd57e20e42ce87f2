/*
 * Decides which picture is due and when, without taking it. Signals mark a shot as seen through
 * Shown, and Due, asked before each frame, hands out its file name once the delay has passed. One
 * shot waits at a time; others seen meanwhile are found again by their flags.
 */
#include "app/knockline/ScreenPictures.h"

#include "engine/core/Time.h"
#include "framework/signals/Hub.h"

namespace {

// These index _shots, so their order must match the constructor's list. Screens are 0 to 3 and
// moments start at 4, which lets `shot < kScreens` tell them apart.
enum Shot : std::size_t { kLobby, kRun, kWin, kFail, kScreens, kMerge = kScreens, kGate, kFever, kHit };

}  // namespace

ScreenPictures::ScreenPictures()
    : _shots{{{"lobby.png", 1.0},
              {"run.png", 2.0},
              {"win.png", 1.6},
              {"fail.png", 1.2},
              {"merge.png", 0.12},
              {"gate.png", 0.35},
              {"fever.png", 0.6},
              {"hit.png", 0.1}}} {}

// The callbacks capture `this`, so the object must stay in place while they are subscribed.
void ScreenPictures::Subscribe(Signal<SoundBank::Which>* moments) {
  _subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([this] { Shown(kLobby); }));
  _subscriptions.push_back(Hub::GameStarted.Subscribe([this] { Shown(kRun); }));
  _subscriptions.push_back(Hub::LevelComplete.Subscribe([this] { Shown(kWin); }));
  _subscriptions.push_back(Hub::LevelFailed.Subscribe([this] { Shown(kFail); }));
  if (!moments) return;
  _subscriptions.push_back(moments->Subscribe([this](SoundBank::Which sound) {
    if (sound == &SoundsDef::merge) Shown(kMerge);
    if (sound == &SoundsDef::powerGate || sound == &SoundsDef::speedGate) Shown(kGate);
    if (sound == &SoundsDef::feverStart) Shown(kFever);
    if (sound == &SoundsDef::rowHit) Shown(kHit);
  }));
}

void ScreenPictures::Shown(std::size_t shot) {
  // The screen it waits for is leaving; a moment comes and goes over a screen that stays.
  if (_waiting && shot < kScreens) _takeNow = true;
  Shot& s = _shots[shot];
  // Only the first showing sets the time, but a repeated screen has already hurried the waiting
  // shot above.
  if (s.seen) return;
  s.seen = true;
  s.shownAt = engine::Time::GameTime();
  if (!_waiting) _waiting = shot;
}

// A lobby shown at 0.5 s is due at 1.5 s. If the run starts at 1.2 s, the next call returns
// lobby.png at once and run.png is due at 3.2 s.
std::optional<std::string> ScreenPictures::Due(double now) {
  if (!_waiting) return std::nullopt;
  Shot& s = _shots[*_waiting];
  if (!_takeNow && now < s.shownAt + s.delay) return std::nullopt;
  s.taken = true;
  // Cleared here so that the next shot keeps its own delay.
  _takeNow = false;
  _waiting.reset();
  // A screen that showed while this one waited is next, from its own showing on.
  for (std::size_t i = 0; i < _shots.size(); ++i)
    if (_shots[i].seen && !_shots[i].taken) {
      // The lowest index goes first, whichever showed earlier.
      _waiting = i;
      break;
    }
  return std::string(s.file);
}

bool ScreenPictures::ScreensTaken() const {
  for (std::size_t i = 0; i < kScreens; ++i)
    if (!_shots[i].taken) return false;
  return true;
}
