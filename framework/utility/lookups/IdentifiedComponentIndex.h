#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Weak.h"
#include "framework/utility/lookups/IIdentified.h"

namespace Utility::Lookups {

// What the component lookups share: identified components listed by the content, indexed by
// id once, when the lookup is created. Each id maps to its item itself (Target = T) or to the
// scene object carrying it (Target = engine::SceneObject); later duplicates of an id replace
// earlier ones, absent or destroyed items are passed over.
template <class T, class Target>
requires std::derived_from<T, engine::Component> && std::derived_from<T, IIdentified>
class IdentifiedComponentIndex : public engine::Component {
 public:
  std::vector<engine::Weak<T>> Items;  // set by content before creation

 protected:
  IdentifiedComponentIndex() = default;

  void Awake() override { InitializeLookup(); }

  void InitializeLookup() {
    for (const auto& entry : Items)
      if (T* item = entry.Get()) _lookup[item->ItemId()] = TargetOf(*item);
  }

  Target* Find(const std::string& id) const {
    const auto it = _lookup.find(id);
    return it == _lookup.end() ? nullptr : it->second.Get();
  }

  const std::unordered_map<std::string, engine::Weak<Target>>& Lookup() const { return _lookup; }

 private:
  static Target* TargetOf(T& item) {
    if constexpr (std::is_same_v<Target, T>)
      return &item;
    else
      return &item.sceneObject();
  }

  std::unordered_map<std::string, engine::Weak<Target>> _lookup;
};

}  // namespace Utility::Lookups
