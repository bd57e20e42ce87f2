#pragma once

#include <utility>

namespace Utility::CoreUtils {

// A pooled collection on loan: Dispose (or the end of the lease) empties it and gives it back
// to its pool, once. Move-only; the collection must not be used after Dispose.
template <class Collection>
class PoolLease {
 public:
  PoolLease() = default;
  explicit PoolLease(Collection* collection) : _collection(collection) {}
  PoolLease(PoolLease&& other) noexcept : _collection(std::exchange(other._collection, nullptr)) {}
  PoolLease& operator=(PoolLease&& other) noexcept {
    if (this != &other) {
      Dispose();
      _collection = std::exchange(other._collection, nullptr);
    }
    return *this;
  }
  PoolLease(const PoolLease&) = delete;
  PoolLease& operator=(const PoolLease&) = delete;
  ~PoolLease() { Dispose(); }

  void Dispose() {
    if (Collection* collection = std::exchange(_collection, nullptr)) collection->Free();
  }

  Collection* get() const { return _collection; }
  Collection* operator->() const { return _collection; }
  Collection& operator*() const { return *_collection; }
  explicit operator bool() const { return _collection != nullptr; }

 private:
  Collection* _collection = nullptr;
};

}  // namespace Utility::CoreUtils
