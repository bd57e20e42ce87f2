#include "app/scene/HeadlessGame.h"

#include <memory>

HeadlessGame::HeadlessGame(const GameOptions& options)
    : _game(options, [this](const GameOptions& game) {
        auto host = std::make_unique<engine::HeadlessHost>(
            engine::HostOptions{.seed = game.seed, .dataDir = game.dataDir});
        _host = host.get();
        return host;
      }) {}
