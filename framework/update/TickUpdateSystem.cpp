#include "framework/update/TickUpdateSystem.h"

#include "engine/core/MicroRoutines.h"
#include "engine/core/Random.h"
#include "engine/core/StaticService.h"
#include "engine/core/Time.h"
#include "framework/services/FrameworkServices.h"
#include "framework/update/UpdateLog.h"

struct TickUpdateSystem::State {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("TickUpdateSystem");

  UpdateList<ITickUpdatable> tickables;
  engine::RoutineHandle routine;

  // The routine itself is ended by the engine's own reset.
  void Reset() {
    tickables.Clear();
    routine = {};
  }
};

TickUpdateSystem::State& TickUpdateSystem::GetState() {
  return engine::StaticService<State>::Get();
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
  using State = TickUpdateSystem::State;
  State* state = engine::StaticService<State>::IfMade();
  if (state != nullptr && state->tickables.Forget(*this))
    UpdateLog::DestroyedWhileRegistered("TickUpdateSystem", "ITickUpdatable");
}
