#pragma once

#include <string>

#include "framework/utility/lookups/IdentifiedComponentIndex.h"

namespace Utility::Lookups {

// A scene component that finds identified components by id (see IdentifiedComponentIndex for
// how it is built). Misses are reported by results only.
template <class T>
class ComponentIdLookup : public IdentifiedComponentIndex<T, T> {
 public:
  T* GetItem(const std::string& id, bool /*ignoreNullEntries*/) const { return this->Find(id); }

 protected:
  ComponentIdLookup() = default;
};

}  // namespace Utility::Lookups
