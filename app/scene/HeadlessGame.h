#pragma once

#include "app/scene/GameOptions.h"
#include "app/scene/RunningGame.h"
#include "engine/core/HeadlessHost.h"

// The game on the headless host, as the program and scenario tests start it: booted as
// RunningGame says, on a virtual clock of 1/60 s a frame. No frame has run yet.
class HeadlessGame {
 public:
  explicit HeadlessGame(const GameOptions& options);

  engine::HeadlessHost& Host() { return _game.HostAs<engine::HeadlessHost>(); }
  void Step(int frames = 1) { Host().Step(frames); }
  void RunFor(float seconds) { Host().RunFor(seconds); }

  const GameContent& Content() const { return _game.Content(); }
  const TemplateLibrary& Templates() const { return _game.Templates(); }
  const GameScene& Scene() const { return _game.Scene(); }

 private:
  RunningGame _game;
};
