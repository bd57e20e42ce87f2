#pragma once

#include <cstdint>
#include <exception>

#include "engine/core/CoroutineLibrary.h"

namespace engine {

// What a suspended routine waits for.
enum class WaitKind {
  NextFrame,        // the frame phase of the next frame
  NextPhysicsStep,  // after the simulation of the next physics step
  EndOfFrame,       // the end of this frame, after rendering
  Seconds,          // the frame phase of the first frame whose game time reaches the deadline
};

struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0.f;
};

// Where a routine goes when it suspends: the component routine scheduler or a micro-routine
// phase.
class RoutineRunner {
 public:
  virtual ~RoutineRunner() = default;
  virtual void Park(std::uint64_t routineId, Wait wait) = 0;
};

// A C++20 coroutine the engine resumes, written as
//   Routine Blink() { for (;;) { Toggle(); co_await Seconds{0.5f}; } }
// and started with Component::StartRoutine or MicroRoutines::Start. Before it is started it
// owns its frame; once started, its runner does.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    std::uint64_t id = 0;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Runner only: takes the frame over.
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// Handle to a started routine; stale handles are harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaitable {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().runner->Park(h.promise().id, Wait{Kind, seconds});
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

using NextFrame = detail::WaitAwaitable<WaitKind::NextFrame>;
using NextPhysicsStep = detail::WaitAwaitable<WaitKind::NextPhysicsStep>;
using EndOfFrame = detail::WaitAwaitable<WaitKind::EndOfFrame>;
// Seconds of game time: co_await Seconds{0.5f}.
using Seconds = detail::WaitAwaitable<WaitKind::Seconds>;

}  // namespace engine
