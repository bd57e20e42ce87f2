#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

// Owns every tween and drives the top-level ones once per frame, in the tweens slot,
// with the frame's game time. Storage is reused: killed tweens free their slot for the next
// one, so steady frames allocate nothing. A tween made while the pass runs (by a callback)
// first moves in the next pass. Main thread only.
class TweenSystem {
 public:
  // The target is of the kind the property moves (TweenProperty), or none for a sequence;
  // debug builds assert it.
  static TweenId Create(TweenProperty property, ObjectId target, glm::vec3 to, float duration);
  static TweenSlot* Find(TweenId id);
  static void Kill(TweenId id, bool complete);
  static void Restart(TweenId id);
  // Hands `child` to `sequence` at `atSeconds`; false when either is gone or the child is
  // already in a sequence.
  static bool Adopt(TweenId sequence, TweenId child, float atSeconds);

  static void Update(float deltaTime);
  static int ActiveCount();
  static void Reset();  // kills everything without callbacks
};

}  // namespace engine
