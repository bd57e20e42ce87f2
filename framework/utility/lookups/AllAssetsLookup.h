#pragma once

#include "framework/utility/lookups/AssetListLookup.h"
#include "framework/utility/lookups/IdentifiedAsset.h"

namespace Persistence::Data {

// The list of every identified data asset of the game.
class AllAssetsLookup final : public Utility::Lookups::AssetListLookup<IdentifiedAsset> {
 public:
  explicit AllAssetsLookup(std::string name) : AssetListLookup(std::move(name)) {}
};

}  // namespace Persistence::Data
