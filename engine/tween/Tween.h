#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

// A handle to a running tween, made by Tweens. Handles are small values: once the tween is
// killed or has finished and removed itself, every call on it does nothing and IsActive is
// false. A tween plays on game time in the tweens slot; it takes its start value from
// its target when its delay has passed, and kills itself when its target is destroyed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : _id(id) {}

  TweenId Id() const { return _id; }
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;  // reached its end (and kept, with auto-kill off)
  float Duration() const;   // one loop, without the delay
  float Elapsed() const;    // since the start, delay included

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  // On by default: the tween removes itself when it ends; off keeps it for Restart.
  Tween& SetAutoKill(bool autoKill);
  // Runs once when the tween reaches its end.
  Tween& OnComplete(std::function<void()> callback);

  void Play();
  void Pause();
  void Restart();  // back to its start, playing, with the start value it took first
  // Removes the tween; with complete, it first jumps to its end and runs its callback.
  void Kill(bool complete = false);

 protected:
  TweenId _id;
};

}  // namespace engine
