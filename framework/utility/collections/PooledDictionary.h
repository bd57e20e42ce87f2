#pragma once

#include <functional>
#include <unordered_map>

#include "framework/utility/collections/PooledCollection.h"

namespace Utility::CoreUtils {

// A temporary dictionary from its type's shared pool:
//   auto counts = PooledDictionary<int, int>::GetInstance();  // given back when it ends
template <class TKey, class TValue, class Hash = std::hash<TKey>,
          class KeyEqual = std::equal_to<TKey>>
class PooledDictionary final
    : public PooledCollection<PooledDictionary<TKey, TValue, Hash, KeyEqual>,
                              std::unordered_map<TKey, TValue, Hash, KeyEqual>> {
  using Base = PooledCollection<PooledDictionary, std::unordered_map<TKey, TValue, Hash, KeyEqual>>;
  friend Base;

  PooledDictionary(typename Base::Pool& pool, const Hash& hash, const KeyEqual& equal)
      : Base(pool, hash, equal) {}
};

}  // namespace Utility::CoreUtils
