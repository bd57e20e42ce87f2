#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace Utility::Masks {

// A data asset naming a layer mask, so content can share one mask.
class LayerMaskObject final : public engine::Object {
 public:
  LayerMaskObject(std::string name, engine::LayerMask mask)
      : engine::Object(std::move(name)), _mask(mask) {}

  engine::LayerMask Value() const { return _mask; }

 private:
  engine::LayerMask _mask;
};

}  // namespace Utility::Masks
