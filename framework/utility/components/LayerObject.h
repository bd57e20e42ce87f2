#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Utility::Masks {

// A data asset naming one layer (0 to 31); the layer's name is for the content editor.
class LayerObject final : public engine::Object {
 public:
  LayerObject(std::string name, int layer, std::string layerName = {})
      : engine::Object(std::move(name)), _layer(layer), _layerName(std::move(layerName)) {}

  int Layer() const { return _layer; }
  const std::string& LayerName() const { return _layerName; }

 private:
  int _layer;
  std::string _layerName;
};

}  // namespace Utility::Masks
