/*
 * Runs four call lists from three endless coroutines: the frame pass walks the frame list and then
 * the second list, while the physics-step and late passes walk one list each. The static entry
 * points only record requests in a list's buffers, and the list applies them when its own pass
 * begins. All of them work on one State, so the passes share a single time scale, which each pass
 * reads afresh. Interface destructors come back here to take a dying member out of its list.
 */
#include "framework/update/UpdateSystem.h"

#include <string_view>

#include "engine/core/MicroRoutines.h"
#include "engine/core/StaticService.h"
#include "engine/core/Time.h"
#include "framework/services/FrameworkServices.h"
#include "framework/update/UpdateLog.h"

using UpdateLog::kFixedUpdateFailure;
using UpdateLog::kLateUpdateFailure;
using UpdateLog::kUpdateFailure;

struct UpdateSystem::State {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("UpdateSystem");

  float timeScale = 1.f;
  float timeTotal = 0.f;
  UpdateList<IUpdatable> update;
  UpdateList<ISecondUpdatable> secondUpdate;
  UpdateList<IFixedUpdatable> fixedUpdate;
  UpdateList<ILateUpdatable> lateUpdate;
  engine::RoutineHandle updateRoutine;

  // Overloads map an interface type to its list at compile time, which lets the one Forget
  // template serve all four kinds.
  UpdateList<IUpdatable>& ListOf(const IUpdatable&) { return update; }
  UpdateList<ISecondUpdatable>& ListOf(const ISecondUpdatable&) { return secondUpdate; }
  UpdateList<IFixedUpdatable>& ListOf(const IFixedUpdatable&) { return fixedUpdate; }
  UpdateList<ILateUpdatable>& ListOf(const ILateUpdatable&) { return lateUpdate; }

  // The routines themselves are ended by the engine's own reset.
  void Reset() {
    timeScale = 1.f;
    timeTotal = 0.f;
    // Clearing also drops buffered starts and stops, so no request carries over into the next run.
    update.Clear();
    secondUpdate.Clear();
    fixedUpdate.Clear();
    lateUpdate.Clear();
    updateRoutine = {};
  }
};

UpdateSystem::State& UpdateSystem::GetState() { return engine::StaticService<State>::Get(); }

float UpdateSystem::TimeScale() { return GetState().timeScale; }
// A scale of 0 does not halt the passes: callbacks still run, with a delta of 0.
void UpdateSystem::SetTimeScale(float scale) { GetState().timeScale = scale; }
float UpdateSystem::TimeTotal() { return GetState().timeTotal; }

void UpdateSystem::StartUpdate(IUpdatable& updatable) { GetState().update.Start(updatable); }
void UpdateSystem::StopUpdate(IUpdatable& updatable) { GetState().update.Stop(updatable); }
void UpdateSystem::StartSecondUpdate(ISecondUpdatable& updatable) {
  GetState().secondUpdate.Start(updatable);
}
void UpdateSystem::StopSecondUpdate(ISecondUpdatable& updatable) {
  GetState().secondUpdate.Stop(updatable);
}
void UpdateSystem::StartFixedUpdate(IFixedUpdatable& updatable) {
  GetState().fixedUpdate.Start(updatable);
}
void UpdateSystem::StopFixedUpdate(IFixedUpdatable& updatable) {
  GetState().fixedUpdate.Stop(updatable);
}
void UpdateSystem::StartLateUpdate(ILateUpdatable& updatable) {
  GetState().lateUpdate.Start(updatable);
}
void UpdateSystem::StopLateUpdate(ILateUpdatable& updatable) {
  GetState().lateUpdate.Stop(updatable);
}

void UpdateSystem::Init() {
  State& state = GetState();
  // The frame routine's handle stands for all three passes; the other two handles are not kept.
  if (engine::MicroRoutines::IsRunning(state.updateRoutine)) return;  // once per host run
  state.updateRoutine = engine::MicroRoutines::Start(engine::MicroPhase::Frame, DoUpdate());
  engine::MicroRoutines::Start(engine::MicroPhase::PhysicsStep, DoFixedUpdate());
  engine::MicroRoutines::Start(engine::MicroPhase::Late, DoLateUpdate());
}

engine::Routine UpdateSystem::DoUpdate() {
  for (;;) {
    State& state = GetState();
    const float deltaTime = engine::Time::DeltaTime() * state.timeScale;
    // Added before the callbacks run, so TimeTotal read inside one already includes this frame.
    // With a frame delta of 0.02 and a scale of 0.5, it grows by 0.01.
    state.timeTotal += deltaTime;
    DoUpdateLogic<IUpdatable, &IUpdatable::OnSystemUpdate>(state.update, deltaTime, kUpdateFailure);
    // This list applies its requests only now, so a second updatable started by a frame callback
    // is called in the same frame. It gets the delta computed above even if a callback has changed
    // the scale.
    DoSecondUpdateLogic(state.secondUpdate, deltaTime);
    co_await engine::NextFrame{};
  }
}

engine::Routine UpdateSystem::DoFixedUpdate() {
  for (;;) {
    State& state = GetState();
    DoUpdateLogic<IFixedUpdatable, &IFixedUpdatable::OnSystemFixedUpdate>(
        state.fixedUpdate, engine::Time::kFixedDeltaTime * state.timeScale, kFixedUpdateFailure);
    co_await engine::NextPhysicsStep{};
  }
}

engine::Routine UpdateSystem::DoLateUpdate() {
  for (;;) {
    State& state = GetState();
    DoUpdateLogic<ILateUpdatable, &ILateUpdatable::OnSystemLateUpdate>(
        state.lateUpdate, engine::Time::DeltaTime() * state.timeScale, kLateUpdateFailure);
    co_await engine::NextFrame{};
  }
}

template <class T, void (T::*Callback)(float)>
void UpdateSystem::DoUpdateLogic(UpdateList<T>& list, float deltaTime,
                                 std::string_view failurePrefix) {
  list.Pass(failurePrefix, [deltaTime](T* member) { (member->*Callback)(deltaTime); });
}

void UpdateSystem::DoSecondUpdateLogic(UpdateList<ISecondUpdatable>& list, float deltaTime) {
  // Failures here carry the same "[Update]" prefix as those of the frame list.
  DoUpdateLogic<ISecondUpdatable, &ISecondUpdatable::OnSystemSecondUpdate>(list, deltaTime,
                                                                           kUpdateFailure);
}

template <class T>
void UpdateSystem::Forget(const T& updatable, std::string_view kind) {
  // A system never used holds no member; a destructor is no reason to make it.
  State* state = engine::StaticService<State>::IfMade();
  // Forget removes the member in any case but returns false if a stop was already requested, so
  // stopping and then destroying before the next pass logs nothing.
  if (state != nullptr && state->ListOf(updatable).Forget(updatable))
    UpdateLog::DestroyedWhileRegistered("UpdateSystem", kind);
}

// The interfaces' destructors are the lists' safety net: a member destroyed while started
// would otherwise leave a dangling pointer for the next pass.
IUpdatable::~IUpdatable() { UpdateSystem::Forget(*this, "IUpdatable"); }
ISecondUpdatable::~ISecondUpdatable() { UpdateSystem::Forget(*this, "ISecondUpdatable"); }
IFixedUpdatable::~IFixedUpdatable() { UpdateSystem::Forget(*this, "IFixedUpdatable"); }
ILateUpdatable::~ILateUpdatable() { UpdateSystem::Forget(*this, "ILateUpdatable"); }
