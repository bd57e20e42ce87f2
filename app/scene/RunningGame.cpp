/*
 * Boots the game in its constructor: the initialiser list makes content, templates and host, then
 * the body installs the hooks and starts the host, which calls back to compose the scene.
 */
#include "app/scene/RunningGame.h"

#include <cassert>

#include "app/scene/ContentError.h"
#include "app/scene/GameStartupHooks.h"
#include "game/ui/rateus/UnixClock.h"

RunningGame::RunningGame(const GameOptions& options, const MakeHost& makeHost)
    : _content(LoadCheckedContent(options.content)),
      _templates(_content),
      _host(makeHost(options)) {
  assert(_host && "RunningGame: makeHost must return the host the game runs on");
  if (_host->VirtualClock()) UnixClock::SetEpoch(options.unixEpoch);  // after the clean start
  if (options.installFirst) options.installFirst();
  InstallGameStartupHooks();
  // The options are captured by reference, so this callback must run before the constructor
  // returns.
  _host->Start([this, &options](engine::Scene& scene) {
    _scene = ComposeGameScene(scene, _content, _templates, {.debugUi = options.debugUi});
  });
}
