#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticService.h"
#include "engine/core/Weak.h"
#include "framework/services/FrameworkServices.h"

namespace Utility {

// Base of a scene component that exists once: Instance() finds the first active T in the
// scene and caches it (one cache per T). The cache is a weak reference, so a destroyed
// instance is never returned: the next call searches again and caches the next live one.
template <class T>
class Singleton : public engine::Component {
 public:
  // The cached live instance, else the first T the scene's search finds among active
  // objects (which is then cached), else nullptr.
  static T* Instance() {
    engine::Weak<T>& cache = Cached();
    if (T* cached = cache.Get()) return cached;
    T* found = engine::Scene::Current().template FindObjectOfType<T>();
    if (found) cache = found;
    return found;
  }
  static T* InstanceNoVerbose() { return Instance(); }

  // Whether a live instance is cached; never searches.
  static bool ObjectExists() { return Cached().Get() != nullptr; }

 private:
  // Object ids are handed out afresh after a reset, so a stale cache must not outlive it.
  struct Cache {
    static constexpr engine::ServiceKey kService = kFrameworkServices.Key("Singleton");
    engine::Weak<T> instance;
    void Reset() { instance = engine::Weak<T>(); }
  };
  static engine::Weak<T>& Cached() { return engine::StaticService<Cache>::Get().instance; }
};

}  // namespace Utility
