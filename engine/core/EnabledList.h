#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {

// The enabled components of one type, in the order they were enabled. A component joins in
// OnEnable and leaves in OnDisable, so the list never holds a freed one; it must not be
// changed while it is walked.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return Get().items; }
  static void Add(T* item) { Get().items.push_back(item); }
  static void Remove(T* item) { std::erase(Get().items, item); }

 private:
  struct Enabled {
    static constexpr ServiceKey kService = kEngineServices.Key("EnabledList");
    std::vector<T*> items;
    void Reset() { items.clear(); }
  };
  static Enabled& Get() { return StaticService<Enabled>::Get(); }
};

}  // namespace engine
