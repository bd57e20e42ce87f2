#pragma once

#include "engine/core/Routine.h"

namespace Utility {

// Shared wait instructions: `co_await Wait::HalfSecond;`. Seconds are game time.
struct Wait {
  static constexpr engine::Seconds PointOneSecond{0.1f};
  static constexpr engine::Seconds QuarterOfSecond{0.25f};
  static constexpr engine::Seconds HalfSecond{0.5f};
  static constexpr engine::Seconds OneSecond{1.f};
  static constexpr engine::NextPhysicsStep ForFixedUpdate{};
  static constexpr engine::EndOfFrame ForEndOfFrame{};
};

}  // namespace Utility
