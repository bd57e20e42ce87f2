#pragma once

#include <string>

#include "framework/utility/lookups/AssetLookup.h"

namespace Persistence::Data {

// Process-wide access to the registered AssetLookup, so any code can turn a saved id (or
// resource id) back into the data asset it names. Every query answers "absent" (false,
// nullptr) when the id is unknown, when the asset is not a T, or when no live lookup is
// registered; debug builds log an error for the last case.
class AssetLookupExt {
 public:
  AssetLookupExt() = delete;

  static AssetLookup* Instance();
  static void SetInstance(AssetLookup* lookupInstance);  // replaces the previous one

  template <class T>
  static bool TryGetAsset(const std::string& assetId, T*& item, bool ignoreNullEntries) {
    return TryGet(assetId, item, ignoreNullEntries);
  }
  template <class T>
  static bool TryGetAsset(int resourceId, T*& item, bool ignoreNullEntries) {
    return TryGet(resourceId, item, ignoreNullEntries);
  }
  template <class T>
  static T* GetAsset(const std::string& assetId, bool ignoreNullEntries) {
    T* item = nullptr;
    TryGet(assetId, item, ignoreNullEntries);
    return item;
  }
  template <class T>
  static T* GetAsset(int resourceId, bool ignoreNullEntries) {
    T* item = nullptr;
    TryGet(resourceId, item, ignoreNullEntries);
    return item;
  }

 private:
  template <class T, class Key>
  static bool TryGet(const Key& key, T*& item, bool ignoreNullEntries) {
    item = nullptr;
    AssetLookup* lookup = CheckedInstance();
    IdentifiedAsset* asset = nullptr;
    if (!lookup || !lookup->TryGetObject(key, asset, ignoreNullEntries)) return false;
    item = dynamic_cast<T*>(asset);
    return item != nullptr;
  }

  // The live registered lookup, or nullptr (with the debug-build error line).
  static AssetLookup* CheckedInstance();
};

}  // namespace Persistence::Data
