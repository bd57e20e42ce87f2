#pragma once

#include <functional>
#include <memory>

#include "engine/core/Host.h"

namespace engine {
class GlWindowPainter;
class WebAudioDevice;
class WebHost;
class WebVibrationBackend;
}  // namespace engine
struct GameOptions;

// The game's host in a browser page: the canvas' host, the window's painter (the renderer and
// the overlay) on its WebGL 2 context, the page's audio and vibration. The painter goes before the
// host and its context.
class WebPlatform final : public engine::Host {
 public:
  // Throws engine::WebGlUnavailable when the page gives no WebGL 2 context, std::runtime_error
  // when the renderer cannot start on it.
  explicit WebPlatform(const GameOptions& game);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void Start(const std::function<void(engine::Scene&)>& composeFirstScene) override;
  bool VirtualClock() const override { return false; }

  engine::WebHost& Page() { return *_page; }

 private:
  std::unique_ptr<engine::WebHost> _page;
  std::unique_ptr<engine::GlWindowPainter> _painter;
  std::unique_ptr<engine::WebAudioDevice> _audio;
  std::unique_ptr<engine::WebVibrationBackend> _vibration;
};
