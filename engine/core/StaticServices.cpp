#include "engine/core/StaticServices.h"

#include <algorithm>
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

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void RegisterStaticReset(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetStaticServices() {
  // The scene goes first: destroying its objects ends their subscriptions and updates while
  // the services they reach still exist.
  Scene::Current().Clear();
  for (auto* reset : Resets()) reset();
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
