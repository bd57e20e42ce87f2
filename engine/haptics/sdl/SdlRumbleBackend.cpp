/*
 * Turns pulses into motor strengths and a duration for one SDL controller, which Play checks or
 * finds anew through Connect each time.
 */
#include "engine/haptics/sdl/SdlRumbleBackend.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

Rumble RumbleFor(HapticPulse pulse) {
  // Light for merges and gates, strong for a broken joint.
  const std::uint32_t milliseconds = HapticPulseMilliseconds(pulse);
  if (pulse == HapticPulse::Heavy) return {0xFFFF, 0xC000, milliseconds};
  return {0x5000, 0x7000, milliseconds};
}

SdlRumbleBackend::SdlRumbleBackend() {
  _subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_subsystem)
    Log::Warning(std::string("SdlRumbleBackend:: no game controllers: ") + SDL_GetError());
}

SdlRumbleBackend::~SdlRumbleBackend() {
  if (_controller) SDL_GameControllerClose(_controller);
  // Comes after the close, while the subsystem still runs, and only if the init succeeded, since
  // SDL counts the two in pairs.
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlRumbleBackend::Connect() {
  if (_controller && SDL_GameControllerGetAttached(_controller)) return true;
  // A handle that reaches this line is detached; closing and clearing it lets the scan below open
  // another controller.
  if (_controller) SDL_GameControllerClose(_controller);
  _controller = nullptr;
  if (!_subsystem) return false;
  const int joysticks = SDL_NumJoysticks();
  for (int i = 0; i < joysticks && !_controller; ++i)
    if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
  return _controller != nullptr;
}

void SdlRumbleBackend::Play(HapticPulse pulse) {
  if (!Connect()) return;
  const Rumble rumble = RumbleFor(pulse);
  // Zero means SDL accepted the rumble; failures leave the count alone.
  if (SDL_GameControllerRumble(_controller, rumble.lowFrequency, rumble.highFrequency,
                               rumble.milliseconds) == 0)
    ++_played;
}

}  // namespace engine
