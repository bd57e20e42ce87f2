#pragma once

#include <cstdint>

#include "bench/game/BenchGame.h"

class WinScreen;

namespace gamebench {

// The win screen of the first stage with its coins in flight, shown again and again: the level
// is won once, and each flight starts with the screen shown anew and continue pressed; the
// frames measured are those in which coins fly to the wallet while it waits for or counts
// up. The next level's load that the count-up's end would bring is held back, so every flight
// plays over the same stage. The constructor plays one whole flight, so that the coin pool
// and every list a frame uses have grown to their size.
class WinScreenFlight {
 public:
  WinScreenFlight();

  bool CoinsInFlight() const;
  // Shows the screen again and presses continue: a new flight. Not a measured frame.
  void NextFlight();
  void Frame();

  int Flights() const { return _flights; }
  std::int32_t CoinsPerFlight() const;

 private:
  BenchGame _game;
  WinScreen* _win = nullptr;
  int _flights = 0;
};

}  // namespace gamebench
