/*
 * Wins the first stage once, then replays its win screen's coin flight on demand. Callers step
 * Frame while CoinsInFlight holds and call NextFlight when it no longer does. The constructor
 * takes the same path for one flight, which Flights also counts.
 */
#include "bench/game/WinScreenFlight.h"

#include <algorithm>
#include <stdexcept>

#include "app/scene/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/ui/currency/FlightCoin.h"
#include "game/ui/currency/FlightCoinFX.h"
#include "game/ui/screens/WinScreen.h"

namespace gamebench {

// _game is declared before _win, so it is already built when the screen's pointer is read from it.
WinScreenFlight::WinScreenFlight() : _win(_game.Game().Scene().winScreen) {
  HeadlessGame& game = _game.Game();
  game.Step();
  SignalExt::Fire(Hub::GameStarted);
  game.RunFor(0.5f);
  _game.StageBuilt(0).CompleteThisLevel();
  game.RunFor(_win->delayBeforeTurningOn + 0.1f);
  if (!_win->IsActive()) throw std::logic_error("the win screen did not show");
  NextFlight();
  while (CoinsInFlight()) Frame();
  game.RunFor(1.f);  // the count-up ends
}

bool WinScreenFlight::CoinsInFlight() const {
  const auto& coins = _win->CoinFX()->Coins();
  return _win->CoinFX()->IsRunning() ||
         std::any_of(coins.begin(), coins.end(), [](const FlightCoin* c) { return c->IsFlying(); });
}

void WinScreenFlight::NextFlight() {
  _win->CancelInvoke("LoadLevel");  // the same stage for every flight
  _win->TurnOnScreen();
  _win->ContinueBtn()->Click();
  // The click must start the effect before it returns, or the flight is refused here.
  if (!_win->CoinFX()->IsRunning()) throw std::logic_error("continue sent no coins");
  ++_flights;
}

void WinScreenFlight::Frame() { _game.Game().Step(); }

std::int32_t WinScreenFlight::CoinsPerFlight() const {
  return static_cast<std::int32_t>(_win->CoinFX()->CoinsToSpawn());
}

}  // namespace gamebench
