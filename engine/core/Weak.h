#pragma once

#include <cassert>

#include "engine/core/Object.h"

namespace engine {

// A generation-checked reference to an engine object: Get() answers nullptr once the object
// has been destroyed, so holders (pools, singletons, camera targets, routines) never dangle.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : _id(object ? object->Id() : ObjectId{}) {}  // NOLINT: implicit on purpose

  T* Get() const { return static_cast<T*>(ResolveObject(_id)); }
  // Only on a reference known to be alive: check Get() or the bool first where it may not be.
  T* operator->() const {
    T* object = Get();
    assert(object &&
           "Weak: -> on an object that is destroyed or was never set; test the reference first");
    return object;
  }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return _id; }

  friend bool operator==(const Weak& a, const Weak& b) { return a._id == b._id; }

 private:
  ObjectId _id;
};

}  // namespace engine
