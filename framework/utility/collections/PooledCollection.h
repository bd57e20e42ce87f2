#pragma once

#include <memory>

#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"
#include "framework/utility/collections/ObjectPool.h"
#include "framework/utility/collections/PoolLease.h"

namespace Utility::CoreUtils {

// What PooledDictionary and PooledHashSet share: a standard hashed container that lives in a
// pool. Each concrete type has one shared pool (size 128, default hash and comparison),
// created on first use. Taking one with GetInstance and giving it back through its lease costs
// no allocation once the pool has warmed up: a returned container is emptied but keeps its
// buckets.
template <class Collection, class Container>
class PooledCollection : public Container {
 public:
  using Pool = ObjectPool<Collection>;
  using Lease = PoolLease<Collection>;
  using Hash = typename Container::hasher;
  using KeyEqual = typename Container::key_equal;

  static constexpr int BasePoolSize = 128;

  static Lease GetInstance() { return Lease(PoolInstance().Allocate()); }

  // A pool of its own whose containers use the given hash and comparison.
  static std::unique_ptr<Pool> CreatePool(Hash hash = Hash(), KeyEqual equal = KeyEqual()) {
    return std::make_unique<Pool>(
        [hash, equal](Pool& pool) {
          return std::unique_ptr<Collection>(new Collection(pool, hash, equal));
        },
        BasePoolSize);
  }

 protected:
  PooledCollection(Pool& pool, const Hash& hash, const KeyEqual& equal)
      : Container(0, hash, equal), _pool(pool) {}

 private:
  friend Lease;

  void Free() {
    this->clear();
    _pool.Free(static_cast<Collection*>(this));
  }

  struct SharedPool {
    static constexpr engine::ServiceKey kService = kFrameworkServices.Key("PooledCollection");
    std::unique_ptr<Pool> pool = CreatePool();
    void Reset() { pool->Clear(); }
  };
  static Pool& PoolInstance() { return *engine::StaticService<SharedPool>::Get().pool; }

  Pool& _pool;
};

}  // namespace Utility::CoreUtils
