#pragma once

#include <string>

#include "framework/utility/components/Singleton.h"
#include "framework/utility/lookups/AllAssetsLookup.h"

namespace Persistence::Data {

// The scene's asset lookup: when created it indexes its list of every identified asset and
// registers itself with AssetLookupExt. Misses are reported by results; debug builds log a
// warning per miss unless ignoreNullEntries.
class AssetLookup final : public Utility::Singleton<AssetLookup> {
 public:
  // The list is content and must outlive the component; a missing list is refused when the
  // component is created.
  explicit AssetLookup(AllAssetsLookup* allAssetsLookup) : _allAssetsLookup(allAssetsLookup) {}

  IdentifiedAsset* GetItem(const std::string& id, bool ignoreNullEntries) const;
  IdentifiedAsset* GetItem(int resourceId, bool ignoreNullEntries) const;
  bool TryGetObject(const std::string& id, IdentifiedAsset*& item, bool ignoreNullEntries) const;
  bool TryGetObject(int resourceId, IdentifiedAsset*& item, bool ignoreNullEntries) const;

 protected:
  void Awake() override;

 private:
  template <class Key>
  bool Find(const Key& key, IdentifiedAsset*& item, bool ignoreNullEntries) const;

#ifndef NDEBUG
  void CheckNullEntries(bool check, const std::string& id) const;
  void CheckNullEntries(bool check, int idHash) const;
#endif

  AllAssetsLookup* _allAssetsLookup;
};

}  // namespace Persistence::Data
