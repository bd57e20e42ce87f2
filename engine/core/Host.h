#pragma once

#include <functional>

namespace engine {

class Scene;

// What booting a game asks of the host it runs on, whichever that is (headless, a window, a
// browser); the frame pump is each host's own. A host is built with the run's seed and data
// folder, and building it prepares the start-up (Startup::Prepare: every static service clean),
// so start-up hooks are added after it and before Start.
class Host {
 public:
  virtual ~Host() = default;

  // Runs the start-up sequence on the first scene `composeFirstScene` makes (Startup::Run);
  // once. No frame has run when it returns.
  virtual void Start(const std::function<void(Scene&)>& composeFirstScene) = 0;
  // Whether game time advances a fixed step a frame (reproducible) rather than with real time.
  virtual bool VirtualClock() const = 0;
};

}  // namespace engine
