#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {

class Component;

// Runs the routines components start (engine internal; components use StartRoutine). A
// routine parked during a resume pass of its wait kind is resumed at the next pass of that
// kind, never in the same one, so a loop of `co_await NextFrame{}` runs once per frame.
class RoutineScheduler final : public RoutineRunner {
 public:
  static RoutineScheduler& Instance();

  RoutineHandle Start(Component& owner, Routine routine);
  // Stops a routine `owner` started; a finished one's handle is harmless, another component's
  // is asserted (it would stop a routine its owner still counts on).
  void Stop(RoutineHandle handle, const Component& owner);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;

  // Frame loop only.
  void ResumePhysicsStep();
  void ResumeFrame(float gameTime);  // NextFrame waits and Seconds waits that are due
  void ResumeEndOfFrame();

  void Park(std::uint64_t routineId, Wait wait) override;
  void Reset();

 private:
  struct Entry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Weak<Component> owner;
    Wait wait;
    float due = 0.f;             // game time, for Seconds waits
    std::uint64_t parkedAt = 0;  // pass serial of its wait kind when it parked
    bool stopped = false;
  };

  void Resume(WaitKind kind, float gameTime);
  void RunStep(Entry& entry);
  void Finish(Entry& entry);
  void Compact();
  Entry* Find(std::uint64_t id) const;

  std::vector<std::unique_ptr<Entry>> _entries;
  std::uint64_t _lastId = 0;
  std::uint64_t _serial[4] = {};
  Entry* _running = nullptr;
  int _passDepth = 0;
};

}  // namespace engine
