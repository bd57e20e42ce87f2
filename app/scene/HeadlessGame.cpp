/*
 * Boots the game with a maker that returns a HeadlessHost, the type Host() casts back to.
 */
#include "app/scene/HeadlessGame.h"

#include <memory>

HeadlessGame::HeadlessGame(const GameOptions& options)
    : _game(options, [](const GameOptions& game) {
        return std::make_unique<engine::HeadlessHost>(
            engine::HostOptions{.seed = game.seed, .dataDir = game.dataDir});
      }) {}
