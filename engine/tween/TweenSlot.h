#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenId {
  std::uint32_t index = 0;  // slot index + 1; 0 is "no tween"
  std::uint32_t generation = 0;
};

// Storage of one tween or sequence, owned by the TweenSystem; handles reach it through
// TweenSystem::Find, which answers nullptr for a killed tween.
struct TweenSlot {
  struct Child {
    TweenId id;
    float at = 0.f;  // seconds into the sequence
  };

  std::uint32_t generation = 1;
  bool alive = false;
  TweenProperty property = TweenProperty::Scale;
  ObjectId target;
  glm::vec3 from{0.f};
  glm::vec3 to{0.f};
  bool fromCaptured = false;
  float duration = 0.f;  // one loop, seconds
  float delay = 0.f;
  float elapsed = 0.f;  // since the start, delay included
  Ease ease = Ease::Linear;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool autoKill = true;
  bool nested = false;  // driven by a sequence
  bool finished = false;
  std::uint64_t bornInPass = 0;
  std::function<void()> onComplete;
  std::vector<Child> children;  // sequences only
  float lastStart = 0.f;        // sequences: where the last added tween or interval starts

  // Delay plus all loops; endless loops count one loop.
  float TotalDuration() const {
    return delay + duration * static_cast<float>(loops < 0 ? 1 : loops);
  }
};

}  // namespace engine
