#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/StaticServices.h"

namespace engine {

// The enabled components of one type, in the order they were enabled. A component joins in
// OnEnable and leaves in OnDisable, so the list never holds a freed one; it must not be
// changed while it is walked.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return Get()._items; }
  static void Add(T* item) { Get()._items.push_back(item); }
  static void Remove(T* item) { std::erase(Get()._items, item); }

 private:
  EnabledList() {
    RegisterStaticReset([] { Get()._items.clear(); });
  }
  static EnabledList& Get() {
    static EnabledList list;
    return list;
  }

  std::vector<T*> _items;
};

}  // namespace engine
