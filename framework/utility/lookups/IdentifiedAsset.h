#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/utility/lookups/IIdentified.h"

namespace Persistence::Data {

// A data asset with an id set in the content, so saved data can name it and AssetLookupExt
// can turn the id back into the asset. Its resource id is -1 until a lookup indexes it.
class IdentifiedAsset : public engine::Object, public Utility::Lookups::IIdentified {
 public:
  const std::string& ItemId() const override { return _id; }
  int ResourceId() const override { return _resourceId; }
  void SetResourceId(int resourceId) override { _resourceId = resourceId; }

 protected:
  IdentifiedAsset(std::string name, std::string id)
      : engine::Object(std::move(name)), _id(std::move(id)) {}

  std::string _id;

 private:
  int _resourceId = -1;
};

}  // namespace Persistence::Data
