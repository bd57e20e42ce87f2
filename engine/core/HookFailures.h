#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/HookGuard.h"

namespace engine::detail {

// The failures of one walk over many hooks (an activation, a deactivation): the first is kept
// for the walk's caller, so the walk can finish and leave the hierarchy in one consistent
// state; any later one is logged with its component, so none goes unreported.
class HookFailures {
 public:
  template <class F>
  void Run(Component& component, std::string_view hook, F&& call) {
    if (_first) {
      GuardedHook(component, hook, std::forward<F>(call));
      return;
    }
    try {
      call();
    } catch (...) {
      _first = std::current_exception();
    }
  }

  // Hands the first failure to the caller once the walk is over.
  void Rethrow() {
    if (_first) std::rethrow_exception(std::exchange(_first, nullptr));
  }

 private:
  std::exception_ptr _first;
};

}  // namespace engine::detail
