#include "app/web/WebPlatform.h"

#include "app/scene/GameOptions.h"
#include "engine/web/WebHost.h"
#include "engine/window/paint/GlWindowPainter.h"

WebPlatform::WebPlatform(const GameOptions& game)
    : _page(std::make_unique<engine::WebHost>(
          engine::WebOptions{.seed = game.seed, .dataDir = game.dataDir})),
      _painter(std::make_unique<engine::GlWindowPainter>(
          engine::ImGuiLayerOptions{.debugPanelOpen = game.debugUi})) {
  _page->SetPainter(_painter.get());
}

WebPlatform::~WebPlatform() { _page->SetPainter(nullptr); }

void WebPlatform::Start(const std::function<void(engine::Scene&)>& composeFirstScene) {
  _page->Start(composeFirstScene);
}
