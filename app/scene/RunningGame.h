#pragma once

#include <functional>
#include <memory>

#include "app/scene/GameOptions.h"
#include "app/scene/GameScene.h"
#include "engine/core/Host.h"
#include "game/content/GameContent.h"
#include "game/templates/TemplateLibrary.h"

// The game booted on a host, the same way on every host. Its construction is the boot, in this
// order:
//  1. the content is loaded and checked: a broken folder throws ContentError naming every
//     problem before any host exists or anything is written;
//  2. the template library is built from it;
//  3. `makeHost` makes the host and its platform parts (building a host starts every static
//     service clean, seeded, on the data folder);
//  4. on a virtual clock the rate-us rules' epoch is fixed, so runs repeat;
//  5. `installFirst` adds its start-up hooks, then the game adds its own, so theirs run first;
//  6. the host starts: the profile loads, the scene is composed from the content, then the
//     update systems, the debug options and the helpers start (engine::Startup::Run).
// No frame has run yet: the host's first frame starts the components and builds the first
// stage, whose lobby is announced at that frame's end. A host's frames are its caller's to pump.
// One at a time per process (the host is).
class RunningGame {
 public:
  using MakeHost = std::function<std::unique_ptr<engine::Host>(const GameOptions&)>;

  RunningGame(const GameOptions& options, const MakeHost& makeHost);
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // The host `makeHost` made, as the type it made: each host's own steps and platform parts.
  template <class H>
  H& HostAs() const {
    return static_cast<H&>(*_host);
  }

  const GameContent& Content() const { return _content; }
  const TemplateLibrary& Templates() const { return _templates; }
  const GameScene& Scene() const { return _scene; }

 private:
  // Declared in the order they are made; the host goes first, with the scene and the platform
  // parts, when the game ends (or its boot fails), and the templates the scene's pools key on
  // outlive it.
  GameContent _content;
  TemplateLibrary _templates;
  std::unique_ptr<engine::Host> _host;
  GameScene _scene;
};
