#pragma once

#include <functional>
#include <unordered_set>

#include "framework/utility/collections/PooledCollection.h"

namespace Utility::CoreUtils {

// A temporary hash set from its type's shared pool:
//   auto seen = PooledHashSet<int>::GetInstance();  // given back when it ends
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class PooledHashSet final : public PooledCollection<PooledHashSet<T, Hash, KeyEqual>,
                                                    std::unordered_set<T, Hash, KeyEqual>> {
  using Base = PooledCollection<PooledHashSet, std::unordered_set<T, Hash, KeyEqual>>;
  friend Base;

  PooledHashSet(typename Base::Pool& pool, const Hash& hash, const KeyEqual& equal)
      : Base(pool, hash, equal) {}
};

}  // namespace Utility::CoreUtils
