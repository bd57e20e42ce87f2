#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/signals/Signal.h"
#include "game/sounds/SoundBank.h"

// Which screen or moment to take a picture of, and when: each of the lobby, the run, the win
// and the fail screen once, the first time it shows, after it has had time to come in (screens
// tween in, the run needs a moment to get going); and, heard through the game's sounds, the
// first merge, gate, fever and row hit, a moment after each so its answer shows. When the next
// screen shows before a picture was taken, the picture is taken at once, so it still shows the
// screen it is named for; a moment waits its turn.
class ScreenPictures {
 public:
  ScreenPictures();
  ScreenPictures(const ScreenPictures&) = delete;
  ScreenPictures& operator=(const ScreenPictures&) = delete;

  // Listens to the hub, and to `moments` (the game's sounds as they play) where given;
  // subscribe once the host has started the services clean.
  void Subscribe(Signal<SoundBank::Which>* moments = nullptr);
  // Before a frame at game time `now` (seconds): the file name ("lobby.png") of a picture to
  // take of that frame, once each.
  std::optional<std::string> Due(double now);
  // Whether every screen's picture was taken (moments may never come).
  bool ScreensTaken() const;

 private:
  struct Shot {
    const char* file;
    double delay;  // seconds after the screen's signal or the moment
    bool seen = false;
    bool taken = false;
    double shownAt = 0.0;
  };
  void Shown(std::size_t shot);

  std::array<Shot, 8> _shots;
  std::optional<std::size_t> _waiting;  // seen, not taken yet
  bool _takeNow = false;
  std::vector<engine::Subscription> _subscriptions;
};
