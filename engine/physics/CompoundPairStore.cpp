/*
 * Reuses the lists of ended pairs, last in, first out; clearing keeps a list's capacity, so
 * refilling it allocates only when more slots are needed.
 */
#include "engine/physics/CompoundPairStore.h"

namespace engine::physics {

CompoundPairStore::ChildList CompoundPairStore::Take(int count) {
  ChildList list;
  if (!_kept.empty()) {
    list = std::move(_kept.back());
    _kept.pop_back();
  }
  list.assign(static_cast<std::size_t>(count), nullptr);
  return list;
}

void CompoundPairStore::Give(ChildList&& list) {
  list.clear();
  _kept.push_back(std::move(list));
}

}  // namespace engine::physics
