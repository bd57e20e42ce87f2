#pragma once

#include <cstdint>

#include "engine/haptics/HapticsBackend.h"

// SDL's own name for its controller handle, declared here so that SDL's headers stay in the
// backend's source.
struct _SDL_GameController;

namespace engine {

// How a pulse feels on a controller: the two motors' strengths (0 to 65535) and how long.
struct Rumble {
  std::uint16_t lowFrequency = 0;
  std::uint16_t highFrequency = 0;
  std::uint32_t milliseconds = 0;
};
Rumble RumbleFor(HapticPulse pulse);

// Plays pulses on the first game controller SDL finds. Controllers come and go: with none
// open, each pulse looks for one (a cheap count when there is none) and a controller that was
// unplugged is let go. Without a controller, or one without motors, pulses are felt nowhere,
// as on a phone with vibration hardware missing. Haptics' off switch is checked before this.
class SdlRumbleBackend final : public HapticsBackend {
 public:
  SdlRumbleBackend();  // starts SDL's controller subsystem; harmless where it is missing
  ~SdlRumbleBackend() override;
  SdlRumbleBackend(const SdlRumbleBackend&) = delete;
  SdlRumbleBackend& operator=(const SdlRumbleBackend&) = delete;

  void Play(HapticPulse pulse) override;

  bool HasController() const { return _controller != nullptr; }
  int Played() const { return _played; }  // pulses a controller took

 private:
  bool Connect();

  bool _subsystem = false;
  _SDL_GameController* _controller = nullptr;
  int _played = 0;
};

}  // namespace engine
