#include "engine/core/StaticServices.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MicroRoutines.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Services start on whichever thread first uses them, so the list is only touched under its
// lock.
using ResetFunction = void (*)();

struct ResetList {
  std::mutex lock;
  std::vector<ResetFunction> resets;
};

ResetList& Resets() {
  static ResetList list;
  return list;
}

// The index-th registered reset, or null past the end. The lock is not held while a reset
// runs: a reset may start another service, which then registers its own.
ResetFunction ResetAt(std::size_t index) {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  return index < list.resets.size() ? list.resets[index] : nullptr;
}

}  // namespace

void RegisterStaticReset(ResetFunction reset) {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  auto& resets = list.resets;
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetStaticServices() {
  // The scene goes first: destroying its objects ends their subscriptions and updates while
  // the services they reach still exist.
  Scene::Current().Clear();
  // By index, so a service registered by one of the resets is reset in this same pass.
  for (std::size_t i = 0; ResetFunction reset = ResetAt(i); ++i) reset();
  RoutineScheduler::Instance().Reset();
  DelayedCalls::Instance().Reset();
  MicroRoutines::Reset();
  FrameLoop::Reset();
  Application::Reset();
  Time::Reset();
  Random::Reset();
  Screen::Reset();
  Log::Reset();
}

}  // namespace engine
