#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

// Which screen to take a picture of, and when: each of the lobby, the run, the win and the
// fail screen once, the first time it shows, after it has had time to come in (screens tween
// in, the run needs a moment to get going). When the next screen shows before a picture was
// taken, the picture is taken at once, so it still shows the screen it is named for.
class ScreenPictures {
 public:
  ScreenPictures();
  ScreenPictures(const ScreenPictures&) = delete;
  ScreenPictures& operator=(const ScreenPictures&) = delete;

  // Listens to the hub; subscribe once the host has started the services clean.
  void Subscribe();
  // Before a frame at game time `now` (seconds): the file name ("lobby.png") of a picture to
  // take of that frame, once each.
  std::optional<std::string> Due(double now);
  bool AllTaken() const;

 private:
  struct Shot {
    const char* file;
    double delay;  // seconds after the screen's signal
    bool seen = false;
    bool taken = false;
    double shownAt = 0.0;
  };
  void Shown(std::size_t shot);

  std::array<Shot, 4> _shots;
  std::optional<std::size_t> _waiting;  // seen, not taken yet
  bool _takeNow = false;
  std::vector<engine::Subscription> _subscriptions;
};
