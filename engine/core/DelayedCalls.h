#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Weak.h"

namespace engine {

class Component;

// The delayed calls by name that components make with Invoke (engine internal). Due calls run
// in order of due time, then of scheduling; a call scheduled while due calls run waits for
// the next frame even with no delay.
class DelayedCalls {
 public:
  static DelayedCalls& Instance();

  void Add(Component& owner, std::string_view name, float due, std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;

  void RunDue(float gameTime);  // frame loop only
  void Reset();

 private:
  struct Call {
    Weak<Component> owner;
    std::string name;
    float due = 0.f;
    std::uint64_t sequence = 0;
    std::function<void()> call;
    bool done = false;
  };

  std::vector<Call> _calls;  // sorted by (due, sequence)
  std::uint64_t _lastSequence = 0;
  bool _running = false;
};

}  // namespace engine
