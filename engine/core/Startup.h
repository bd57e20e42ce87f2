#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

class Scene;

// The start-up sequence, the same for every host (see Host), in two calls:
//  Prepare, as the host is built: every static service starts clean, the shared random source
//    is seeded and the data folder set (an empty path keeps the platform's). Start-up hooks
//    added before it would be dropped by the clean start without a word, so Prepare refuses
//    them instead: std::logic_error naming them, with nothing reset and every hook kept.
//  Run, once per host, as it starts:
//    1. the BeforeFirstScene hooks (the profile loads);
//    2. the first scene is composed and its components created;
//    3. the AfterFirstScene hooks (update systems, debug options, helpers).
// The host's first frame then runs the components' Start calls.
class Startup {
 public:
  static void Prepare(std::uint32_t seed, const std::filesystem::path& dataDir);
  // A second Run before the next Prepare is refused with std::logic_error. A failing
  // composition ends the scene load (what was made is created) and its exception reaches the
  // caller; the AfterFirstScene hooks do not run.
  static void Run(const std::function<void(Scene&)>& composeFirstScene);
};

}  // namespace engine
