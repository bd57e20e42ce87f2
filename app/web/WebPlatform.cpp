#include "app/web/WebPlatform.h"

#include "app/scene/GameOptions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/web/WebAudioDevice.h"
#include "engine/web/WebHost.h"
#include "engine/window/paint/GlWindowPainter.h"

WebPlatform::WebPlatform(const GameOptions& game)
    : _page(std::make_unique<engine::WebHost>(
          engine::WebOptions{.seed = game.seed, .dataDir = game.dataDir})),
      _painter(std::make_unique<engine::GlWindowPainter>(
          engine::ImGuiLayerOptions{.debugPanelOpen = game.debugUi})),
      _audio(std::make_unique<engine::WebAudioDevice>()) {
  _page->SetPainter(_painter.get());
  // After the host's clean start, which would stop it again.
  engine::Audio::SetDevice(_audio.get());
}

WebPlatform::~WebPlatform() {
  engine::Audio::SetDevice(nullptr);  // nobody plays through it once it is gone
  _page->SetPainter(nullptr);
}

void WebPlatform::Start(const std::function<void(engine::Scene&)>& composeFirstScene) {
  _page->Start(composeFirstScene);
}
