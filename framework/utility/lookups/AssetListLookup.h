#pragma once

#include <concepts>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/utility/extensions/EngineExt.h"
#include "framework/utility/lookups/IIdentified.h"
#include "framework/utility/text/TypeName.h"

namespace Utility::Lookups {

// A data asset listing identified data assets, answering queries by id and by resource id
// (position in Items) once InitializeLookup has run. Items are not owned: the content that
// made them keeps them alive. Resource ids stay valid only while Items keeps its order.
//
// Misses are reported by results only; debug builds also log a warning for each miss unless
// the caller passes ignoreNullEntries, and an error for each absent item or unset id found
// while indexing.
template <class T>
requires std::derived_from<T, engine::Object> && std::derived_from<T, IIdentified>
class AssetListLookup : public engine::Object {
 public:
  std::vector<T*> Items;  // in content order

  // Indexes Items: a later item with the same id replaces an earlier one; each item's resource
  // id becomes its position. Running it again overwrites entries but removes none. Absent
  // items are passed over (their position resolves to nothing).
  void InitializeLookup() {
    for (std::size_t i = 0; i < Items.size(); ++i) {
      T* item = Items[i];
#ifndef NDEBUG
      CheckIdValidity(item);
#endif
      if (!item) continue;
      const int resourceId = static_cast<int>(i);
      _lookup[item->ItemId()] = item;
      _resourceIdLookup[resourceId] = item;
      item->SetResourceId(resourceId);
    }
  }

  T* GetItem(const std::string& id, bool ignoreNullEntries) const {
    T* item = nullptr;
    TryGetItem(id, item, ignoreNullEntries);
    return item;
  }

  bool TryGetItem(const std::string& id, T*& item, bool ignoreNullEntries) const {
    return Find(_lookup, id, item, ignoreNullEntries);
  }
  bool TryGetItem(int resourceId, T*& item, bool ignoreNullEntries) const {
    return Find(_resourceIdLookup, resourceId, item, ignoreNullEntries);
  }

 protected:
  explicit AssetListLookup(std::string name) : engine::Object(std::move(name)) {}

  const std::unordered_map<int, T*>& ResourceIdLookup() const { return _resourceIdLookup; }
  const std::unordered_map<std::string, T*>& Lookup() const { return _lookup; }

 private:
  template <class Key>
  bool Find(const std::unordered_map<Key, T*>& map, const Key& key, T*& item,
            [[maybe_unused]] bool ignoreNullEntries) const {
    const auto it = map.find(key);
    item = it == map.end() ? nullptr : it->second;
#ifndef NDEBUG
    CheckNullEntries(!item && !ignoreNullEntries, key);
#endif
    return item != nullptr;
  }

#ifndef NDEBUG
  void CheckNullEntries(bool check, const std::string& id) const {
    if (check)
      engine::Log::Warning(EngineExt::AssetName(*this) +
                           "Unable to retrieve item from Lookup, no such id - " + id);
  }
  void CheckNullEntries(bool check, int id) const {
    if (check) {
      engine::Log::Warning(EngineExt::AssetName(*this) +
                           "Unable to retrieve item from ResourceLookup, no such id - " +
                           std::to_string(id));
    }
  }
  void CheckIdValidity(const T* item) const {
    if (!item)
      engine::Log::Error(EngineExt::AssetName(*this) + "Item @ " + ObjectText(this) + " is null");
    else if (item->ItemId().empty())
      engine::Log::Error(EngineExt::AssetName(*this) + "Id in item " + ObjectText(item) +
                         " is not set");
  }
#endif

  std::unordered_map<int, T*> _resourceIdLookup;
  std::unordered_map<std::string, T*> _lookup;
};

}  // namespace Utility::Lookups
