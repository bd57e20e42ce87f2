#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens on one timeline. Adding a tween hands it over: the sequence drives
// it from then on (its own Play and Pause no longer matter) and kills it with itself. A tween
// with endless loops counts one loop in a sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  Sequence& Append(Tween tween);  // at the current end
  Sequence& Join(Tween tween);    // with the last added tween or interval
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);  // a pause at the end
};

}  // namespace engine
