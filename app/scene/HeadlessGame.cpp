/*
 * Boots the game in two halves: the initialisers build content, templates and host, then the body
 * prepares the start-up and starts the host.
 */
#include "app/scene/HeadlessGame.h"

#include "app/scene/ContentError.h"
#include "app/scene/GameStartupHooks.h"
#include "game/ui/rateus/UnixClock.h"

HeadlessGame::HeadlessGame(const HeadlessGameOptions& options)
    : _content(LoadCheckedContent(options.content)),
      _templates(_content),
      _host(engine::HostOptions{
          .frameSeconds = options.frameSeconds, .seed = options.seed, .dataDir = options.dataDir}) {
  UnixClock::SetEpoch(options.unixEpoch);  // after the host's clean start, which clears it
  if (options.installFirst) options.installFirst();
  InstallGameStartupHooks();
  // The callback holds options by reference, so it is valid only while the constructor runs.
  _host.Start([this, &options](engine::Scene& scene) {
    _scene = ComposeGameScene(scene, _content, _templates, {.debugUi = options.debugUi});
  });
}
