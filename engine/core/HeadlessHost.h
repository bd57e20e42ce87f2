#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/Host.h"
#include "engine/core/Random.h"

namespace engine {

class Scene;

struct HostOptions {
  float frameSeconds = 1.f / 60.f;            // virtual clock step
  std::uint32_t seed = Random::kDefaultSeed;  // the shared random source's seed
  std::filesystem::path dataDir;              // empty: the platform's data folder
};

// Runs the game without a window on a virtual clock, so tests and autoplay are deterministic
// and fast. Construction prepares the start-up (Startup::Prepare: every static service clean;
// start-up hooks added before it are refused) and Start runs it (Startup::Run, once); the
// first Step then runs the components' Start calls and first frame.
class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(HostOptions options = {});
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  void Start(const std::function<void(Scene&)>& composeFirstScene) override;
  bool VirtualClock() const override { return true; }
  void Step(int frames = 1);
  void RunFor(float seconds);  // whole frames until at least `seconds` have passed

  // Ends the run as closing the window does: focus loss, then pause, in one frame.
  void Quit();

  double Clock() const { return _clock; }
  const HostOptions& Options() const { return _options; }

 private:
  HostOptions _options;
  double _clock = 0.0;
  bool _quit = false;
};

}  // namespace engine
