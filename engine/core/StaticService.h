#pragma once

#include <atomic>

#include "engine/core/ServiceKey.h"
#include "engine/core/StaticServices.h"

namespace engine {

// The state of one process-wide service. State names its place in the reset order
// (`static constexpr ServiceKey kService`) and returns to how it started in `void Reset()`.
// The state is made on first use, from any thread, and its reset registered then; it is never
// destroyed, so objects torn down at process exit still find it.
template <class State>
class StaticService {
 public:
  static State& Get() {
    static State* const state = Make();
    return *state;
  }

  // The state if it has been made, else null; never makes it (for destructors that run at
  // process exit, or in a process that never used the service).
  static State* IfMade() { return _made.load(std::memory_order_acquire); }

 private:
  static State* Make() {
    auto* made = new State();
    RegisterStaticReset(State::kService, &ResetState);
    _made.store(made, std::memory_order_release);
    return made;
  }
  static void ResetState() { Get().Reset(); }

  static inline std::atomic<State*> _made = nullptr;
};

}  // namespace engine
