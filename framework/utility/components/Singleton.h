#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Weak.h"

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
    if (T* cached = _instance.Get()) return cached;
    T* found = engine::Scene::Current().template FindObjectOfType<T>();
    if (found) Cache(found);
    return found;
  }
  static T* InstanceNoVerbose() { return Instance(); }

  // Whether a live instance is cached; never searches.
  static bool ObjectExists() { return _instance.Get() != nullptr; }

 private:
  static void Cache(T* instance) {
    if (!_resetRegistered) {
      // Object ids are handed out afresh after a reset, so a stale cache must not outlive it.
      engine::RegisterStaticReset(&ResetCache);
      _resetRegistered = true;
    }
    _instance = instance;
  }
  static void ResetCache() { _instance = engine::Weak<T>(); }

  static inline engine::Weak<T> _instance;
  static inline bool _resetRegistered = false;
};

}  // namespace Utility
