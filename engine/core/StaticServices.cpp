#include "engine/core/StaticServices.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <tuple>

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

using ResetFunction = void (*)();

struct Registered {
  ServiceKey key;
  ResetFunction reset;
  std::uint64_t lastPass = 0;  // the reset pass that has run it
};

bool Before(const ServiceKey& a, const ServiceKey& b) {
  return std::tie(a.layer, a.place) < std::tie(b.layer, b.place);
}

// Services start on whichever thread first uses them, so the list is only touched under its
// lock. Kept in reset order; one family's types in the order they registered.
struct ResetList {
  std::mutex lock;
  std::vector<Registered> services;
  std::uint64_t passes = 0;
};

ResetList& Resets() {
  static ResetList list;
  return list;
}

// The first service in reset order that this pass has not run yet, marked as run; null when
// none is left. The lock is not held while a reset runs: a reset may start another service,
// which then registers its own.
ResetFunction NextInPass(std::uint64_t pass) {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  for (Registered& service : list.services)
    if (service.lastPass != pass) {
      service.lastPass = pass;
      return service.reset;
    }
  return nullptr;
}

std::uint64_t StartPass() {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  return ++list.passes;
}

}  // namespace

void RegisterStaticReset(const ServiceKey& key, ResetFunction reset) {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  auto& services = list.services;
  if (std::any_of(services.begin(), services.end(),
                  [reset](const Registered& service) { return service.reset == reset; }))
    return;
  const auto at = std::upper_bound(
      services.begin(), services.end(), key,
      [](const ServiceKey& k, const Registered& service) { return Before(k, service.key); });
  services.insert(at, Registered{key, reset});
}

void ResetStaticServices() {
  // The scene goes first: destroying its objects ends their subscriptions and updates while
  // the services they reach still exist.
  Scene::Current().Clear();
  // One at a time, so a service registered by one of the resets is reset in this same pass.
  const std::uint64_t pass = StartPass();
  while (ResetFunction reset = NextInPass(pass)) reset();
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

std::vector<std::string_view> StaticServiceNames() {
  ResetList& list = Resets();
  const std::lock_guard guard(list.lock);
  std::vector<std::string_view> names;
  for (const Registered& service : list.services)
    if (names.empty() || names.back() != service.key.name) names.push_back(service.key.name);
  return names;
}

}  // namespace engine
