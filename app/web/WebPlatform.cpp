/*
 * Assembles the engine's host for a browser page and plugs in a painter, an audio device and a
 * vibration backend. The constructor hands out raw pointers to objects this class owns, the
 * destructor takes them back, and Start passes the scene's composer on to the page.
 */
#include "app/web/WebPlatform.h"

#include "app/scene/GameOptions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/web/WebAudioDevice.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/web/WebVibrationBackend.h"
#include "engine/web/WebHost.h"
#include "engine/window/paint/GlWindowPainter.h"

WebPlatform::WebPlatform(const GameOptions& game)
    : _page(std::make_unique<engine::WebHost>(
          engine::WebOptions{.seed = game.seed, .dataDir = game.dataDir})),
      _painter(std::make_unique<engine::GlWindowPainter>(
          engine::ImGuiLayerOptions{.debugPanelOpen = game.debugUi})),
      _audio(std::make_unique<engine::WebAudioDevice>()),
      _vibration(std::make_unique<engine::WebVibrationBackend>()) {
  _page->SetPainter(_painter.get());
  // After the host's clean start, which would stop them again.
  engine::Audio::SetDevice(_audio.get());
  engine::Haptics::SetBackend(_vibration.get());
}

WebPlatform::~WebPlatform() {
  // Nobody may play through the devices once they are gone.
  engine::Audio::SetDevice(nullptr);
  engine::Haptics::SetBackend(nullptr);
  // Members are destroyed after this body, the painter before the page, so the page must let go of
  // it here.
  _page->SetPainter(nullptr);
}

void WebPlatform::Start(const std::function<void(engine::Scene&)>& composeFirstScene) {
  _page->Start(composeFirstScene);
}
