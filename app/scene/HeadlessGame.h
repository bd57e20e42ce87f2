#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "app/scene/GameScene.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Random.h"
#include "game/content/GameContent.h"
#include "game/templates/TemplateLibrary.h"

struct HeadlessGameOptions {
  std::filesystem::path content;  // the content folder
  std::filesystem::path dataDir;  // the persistent data folder; the profile's file is under it
  std::uint32_t seed = engine::Random::kDefaultSeed;
  float frameSeconds = 1.f / 60.f;  // the virtual clock's step
  // Start-up hooks to add before the game's own, so they run first (a trace that must hear
  // every signal from the profile's load on).
  std::function<void()> installFirst;
  bool debugUi = false;  // compose the debug scene buttons
  // The UTC time at start-up, Unix seconds, for the rate-us rules' waits: fixed, so the
  // rate-us record saved by two identical runs is the same (2026-01-01 unless set).
  std::int64_t unixEpoch = 1'767'225'600;
};

// The game on the headless host, as the program and scenario tests start it: the content is
// loaded and checked first (a broken folder throws ContentError naming every problem, and
// nothing is built), then the template library is made, the host is built, the game's
// start-up hooks are installed and the host starts on the composed game scene. No frame has
// run yet: the first Step starts the components and builds the first stage, whose lobby is
// announced at that frame's end. One at a time per process (the host is).
class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessGameOptions& options);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::HeadlessHost& Host() { return _host; }
  void Step(int frames = 1) { _host.Step(frames); }
  void RunFor(float seconds) { _host.RunFor(seconds); }

  const GameContent& Content() const { return _content; }
  const TemplateLibrary& Templates() const { return _templates; }
  const GameScene& Scene() const { return _scene; }

 private:
  // Declared in the order they are made; the host goes first, with the scene, when the game
  // ends, and the templates the scene's pools key on outlive it.
  GameContent _content;
  TemplateLibrary _templates;
  engine::HeadlessHost _host;
  GameScene _scene;
};
