#pragma once

#include <functional>
#include <memory>

#include "engine/core/Host.h"

namespace engine {
class GlWindowPainter;
class SdlAudioDevice;
class SdlRumbleBackend;
class WindowHost;
}  // namespace engine
struct GameOptions;
struct WindowPlay;

// The game's host in a window: the SDL window, its painter (the renderer and the overlay), and
// the sound device and controller rumble the engine plays through while it stands, with the
// link policy the play asks for. The engine lets go of them, and they go, before the window.
class WindowPlatform final : public engine::Host {
 public:
  // Throws engine::WindowUnavailable when the window or the renderer cannot start.
  WindowPlatform(const WindowPlay& play, const GameOptions& game);
  ~WindowPlatform() override;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  void Start(const std::function<void(engine::Scene&)>& composeFirstScene) override;
  bool VirtualClock() const override;

  engine::WindowHost& Window() { return *_window; }
  engine::GlWindowPainter& Painter() { return *_painter; }

 private:
  std::unique_ptr<engine::WindowHost> _window;  // its GL context: before anything drawn with it
  std::unique_ptr<engine::SdlAudioDevice> _audio;
  std::unique_ptr<engine::SdlRumbleBackend> _rumble;
  std::unique_ptr<engine::GlWindowPainter> _painter;
};
