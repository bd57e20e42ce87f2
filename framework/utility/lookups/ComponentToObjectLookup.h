#pragma once

#include <string>

#include "engine/core/Log.h"
#include "framework/utility/lookups/IdentifiedComponentIndex.h"
#include "framework/utility/text/TypeName.h"

namespace Utility::Lookups {

// A scene component that finds, by id, the scene object carrying an identified component (see
// IdentifiedComponentIndex for how it is built). Misses are reported by results; debug builds
// log a warning per miss unless ignoreNullEntries, and an error for each item whose id is unset.
template <class T>
class ComponentToObjectLookup : public IdentifiedComponentIndex<T, engine::SceneObject> {
 public:
  engine::SceneObject* GetItem(const std::string& id,
                               [[maybe_unused]] bool ignoreNullEntries) const {
    engine::SceneObject* found = this->Find(id);
#ifndef NDEBUG
    CheckNullEntries(!found && !ignoreNullEntries, id);
#endif
    return found;
  }

 protected:
  ComponentToObjectLookup() = default;

#ifndef NDEBUG
  void Awake() override {
    for (const auto& entry : this->Items)
      if (const T* item = entry.Get()) CheckIdValidity(*item);
    IdentifiedComponentIndex<T, engine::SceneObject>::Awake();
  }

 private:
  void CheckNullEntries(bool check, const std::string& id) const {
    if (check) {
      engine::Log::Warning(engine::ComponentName(*this) +
                               "Unable to retrieve item from lookup, no such id - " + id,
                           this);
    }
  }
  void CheckIdValidity(const T& item) const {
    if (item.ItemId().empty()) {
      engine::Log::Error(
          engine::ComponentName(*this) + "Id in item " + ObjectText(&item) + " is not set",
          this);
    }
  }
#endif
};

}  // namespace Utility::Lookups
