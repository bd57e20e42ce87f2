/*
 * Gives scene code access to the shared asset list through a component. Awake indexes the list and
 * then registers the component with AssetLookupExt; look-ups depend on that indexing having run.
 * GetItem and TryGetObject, by string id or resource id, both go through Find, so they treat
 * misses alike: a null item, plus a warning in debug builds unless the caller opts out.
 */
#include "framework/utility/lookups/AssetLookup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/utility/lookups/AssetLookupExt.h"

namespace Persistence::Data {


void AssetLookup::Awake() {
  // Throwing here keeps a component without a list from being registered as the instance.
  if (!_allAssetsLookup)
    throw std::invalid_argument(engine::ComponentName(*this) +
                                "has no list of assets (_allAssetsLookup)");
  _allAssetsLookup->InitializeLookup();
  // Registered last, so whoever reaches this instance finds the list already indexed.
  AssetLookupExt::SetInstance(this);
}

// The list's own miss warning is silenced: one line per miss, naming this component.
template <class Key>
bool AssetLookup::Find(const Key& key, IdentifiedAsset*& item,
                       [[maybe_unused]] bool ignoreNullEntries) const {
  // The key's type selects the list's index: a string searches by item id, an int by position in
  // Items. A miss sets item to null.
  const bool found = _allAssetsLookup->TryGetItem(key, item, /*ignoreNullEntries=*/true);
#ifndef NDEBUG
  // The key's type also selects the warning's wording.
  CheckNullEntries(!found && !ignoreNullEntries, key);
#endif
  return found;
}

IdentifiedAsset* AssetLookup::GetItem(const std::string& id, bool ignoreNullEntries) const {
  IdentifiedAsset* item = nullptr;
  Find(id, item, ignoreNullEntries);
  return item;
}

IdentifiedAsset* AssetLookup::GetItem(int resourceId, bool ignoreNullEntries) const {
  IdentifiedAsset* item = nullptr;
  Find(resourceId, item, ignoreNullEntries);
  return item;
}

bool AssetLookup::TryGetObject(const std::string& id, IdentifiedAsset*& item,
                               bool ignoreNullEntries) const {
  return Find(id, item, ignoreNullEntries);
}

bool AssetLookup::TryGetObject(int resourceId, IdentifiedAsset*& item,
                               bool ignoreNullEntries) const {
  return Find(resourceId, item, ignoreNullEntries);
}

#ifndef NDEBUG
void AssetLookup::CheckNullEntries(bool check, const std::string& id) const {
  if (check)
    engine::Log::Warning(engine::ComponentName(*this) +
                             "Unable to retrieve item from lookup, no such id - " + id,
                         this);
}

void AssetLookup::CheckNullEntries(bool check, int idHash) const {
  if (check) {
    engine::Log::Warning(engine::ComponentName(*this) +
                             "Unable to retrieve item from lookup, no such id hash - " +
                             std::to_string(idHash),
                         this);
  }
}
#endif

}  // namespace Persistence::Data
