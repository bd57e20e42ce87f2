#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

// The names of the 32 layers. Layers 0, 1, 2, 4 and 5 carry the engine's names ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); content names the others at start-up.
// Names are unique. Main thread only; reset between tests.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;

  // The layer of that name. An unknown name is a content error: std::invalid_argument naming
  // the name and the named layers.
  static int NameToLayer(std::string_view name);
  // The layer's name, empty for an unnamed layer; std::out_of_range outside 0 to 31.
  static const std::string& LayerToName(int layer);
  // Names a layer (empty clears it). std::invalid_argument for a layer outside 0 to 31 or a
  // name that already names another layer.
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; each name goes through NameToLayer.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  static void Reset();  // the default names only
};

}  // namespace engine
