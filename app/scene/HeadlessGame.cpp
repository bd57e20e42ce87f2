#include "app/scene/HeadlessGame.h"

#include "app/scene/ContentError.h"
#include "app/scene/GameStartupHooks.h"

HeadlessGame::HeadlessGame(const HeadlessGameOptions& options)
    : _content(LoadCheckedContent(options.content)),
      _templates(_content),
      _host(engine::HostOptions{
          .frameSeconds = options.frameSeconds, .seed = options.seed, .dataDir = options.dataDir}) {
  if (options.installFirst) options.installFirst();
  InstallGameStartupHooks();
  _host.Start(
      [this](engine::Scene& scene) { _scene = ComposeGameScene(scene, _content, _templates); });
}
