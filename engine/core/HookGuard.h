#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FailureText.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Runs a hook the frame loop calls by itself: a failure is logged with the component as
// context and the frame goes on.
template <class F>
void GuardedHook(Component& component, std::string_view hook, F&& call) {
  try {
    call();
  } catch (...) {
    Log::Error(std::string(component.TypeName()) + "::" + std::string(hook) +
                   " Unhandled ex:: " + CurrentFailureText(),
               &component);
  }
}

}  // namespace engine::detail
