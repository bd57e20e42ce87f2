/*
 * Hands finished elements back to their pools: a routine begun in Start adds up physics steps and,
 * once a period has passed, has CheckAndReturn gather the available elements and decommission
 * them.
 */
#include "framework/pooling/AutoPooler.h"

#include <string>

#include "engine/core/FailureText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/utility/extensions/EngineExt.h"

void AutoPooler::AfterCreated() { PoolingExt::UseForExtensions(*this); }

void AutoPooler::OnEngineInstantiatePostProcess(IGenericPoolElement& element) {
  element.SetUsesAutoPool(true);
}

void AutoPooler::Start() { StartRoutine(SweepEachPhysicsStep()); }

engine::Routine AutoPooler::SweepEachPhysicsStep() {
  for (;;) {
    co_await engine::NextPhysicsStep{};
    if (!Utility::EngineExt::IsActive(this)) co_return;
    _timer += engine::Time::FixedDeltaTime();
    if (_timer >= MoveBackToPoolEachX) {
      CheckAndReturn();
      // Starts again from 0, so time beyond the period is dropped. CheckAndReturn catches its
      // failures, so a failed sweep also waits a full period before the next try.
      _timer = 0.f;
    }
  }
}

void AutoPooler::CheckAndReturn() {
  try {
    for (const auto& pool : Pools())
      for (IGenericPoolElement* element : pool->InUseElements())
        if (element->IsAvailable()) _cache.push_back(element);
    // Collected first: each Decommission moves its element out of the list walked above.
    for (const auto& element : _cache)
      if (IGenericPoolElement* live = element.Get()) live->Decommission();
    _cache.clear();
  } catch (...) {
    engine::Log::Error(engine::ComponentName(*this) +
                           "Internal object error thrown: " + engine::CurrentFailureText(),
                       this);
  }
}
