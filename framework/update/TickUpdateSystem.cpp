#include "framework/update/TickUpdateSystem.h"

#include "engine/core/MicroRoutines.h"
#include "engine/core/Random.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Time.h"
#include "framework/update/UpdateLog.h"

struct TickUpdateSystem::State {
  UpdateList<ITickUpdatable> tickables;
  engine::RoutineHandle routine;

  // The routine itself is ended by the engine's own reset.
  void Reset() {
    tickables.Clear();
    routine = {};
  }
};

// Never freed, so that tickables destroyed at process exit still find it.
TickUpdateSystem::State* TickUpdateSystem::_state = nullptr;

TickUpdateSystem::State& TickUpdateSystem::GetState() {
  if (_state == nullptr) {
    _state = new State();
    engine::RegisterStaticReset([] { _state->Reset(); });
  }
  return *_state;
}

void TickUpdateSystem::StartTickUpdate(ITickUpdatable& updatable) {
  GetState().tickables.Start(updatable);
}

void TickUpdateSystem::StopTickUpdate(ITickUpdatable& updatable) {
  GetState().tickables.Stop(updatable);
}

void TickUpdateSystem::Init() {
  State& state = GetState();
  if (engine::MicroRoutines::IsRunning(state.routine)) return;  // once per host run
  state.routine = engine::MicroRoutines::Start(engine::MicroPhase::Frame, DoUpdate());
}

engine::Routine TickUpdateSystem::DoUpdate() {
  for (;;) {
    UpdateList<ITickUpdatable>& list = GetState().tickables;
    // Unscaled: the update system's TimeScale does not reach the tick system.
    const float dt = engine::Time::DeltaTime();
    list.Pass(UpdateLog::kUpdateFailure, [dt](ITickUpdatable* member) {
      float wait = member->TimeBeforeTickUpdate() - dt;
      if (wait <= 0.f) {
        member->OnSystemTickUpdate(dt);
        // The overshoot is dropped: the wait restarts from the rate.
        wait = member->UpdateTickRate() +
               engine::Random::Range(DistributionMinRange, DistributionMaxRange);
      }
      member->SetTimeBeforeTickUpdate(wait);
    });
    co_await engine::NextFrame{};
  }
}

// The interface's destructor is the list's safety net: a tickable destroyed while started
// would otherwise leave a dangling pointer for the next pass.
ITickUpdatable::~ITickUpdatable() {
  if (TickUpdateSystem::_state != nullptr && TickUpdateSystem::_state->tickables.Forget(*this))
    UpdateLog::DestroyedWhileRegistered("TickUpdateSystem", "ITickUpdatable");
}
