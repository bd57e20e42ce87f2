/*
 * Keeps one name per layer in a static service, an empty string meaning unnamed, and translates
 * between names and layer numbers. Lookups scan the table from layer 0 up. Uniqueness is enforced
 * when a name is set, so a lookup can stop at its first match.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

#include "engine/core/EngineServices.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

using Names = std::array<std::string, SceneObject::kLayerCount>;

Names DefaultNames() {
  Names names;
  names[Layers::kDefault] = "Default";
  names[Layers::kTransparentFX] = "TransparentFX";
  names[Layers::kIgnoreRaycast] = "Ignore Raycast";
  names[Layers::kWater] = "Water";
  names[Layers::kUI] = "UI";
  return names;
}

struct Named {
  static constexpr ServiceKey kService = kEngineServices.Key("Layers");
  Names names = DefaultNames();
  void Reset() { names = DefaultNames(); }
};

Names& State() { return StaticService<Named>::Get().names; }

std::string NamedLayers() {
  std::string list;
  const Names& names = State();
  for (int i = 0; i < SceneObject::kLayerCount; ++i) {
    if (names[i].empty()) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(i) + " \"" + names[i] + "\"";
  }
  return list;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const Names& names = State();
  // Unnamed layers are skipped, or an empty name would match the first of them (layer 3 by
  // default) instead of being refused.
  for (int i = 0; i < SceneObject::kLayerCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  throw std::invalid_argument("Layers:: unknown layer name \"" + std::string(name) +
                              "\"; the named layers are " + NamedLayers());
}

// The reference points into the table, so it shows any later renaming of that layer.
const std::string& Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= SceneObject::kLayerCount)
    throw std::out_of_range("Layers:: layer " + std::to_string(layer) + " is outside 0 to 31");
  return State()[layer];
}

void Layers::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= SceneObject::kLayerCount)
    throw std::invalid_argument("Layers:: cannot name layer " + std::to_string(layer) + " \"" +
                                name + "\": layers are 0 to 31");
  Names& names = State();
  // The layer itself is left out so that it can be given its current name again, and an empty name
  // is never a duplicate, so many layers can be unnamed.
  for (int i = 0; i < SceneObject::kLayerCount; ++i)
    if (i != layer && !name.empty() && names[i] == name)
      throw std::invalid_argument("Layers:: cannot name layer " + std::to_string(layer) + " \"" +
                                  name + "\": layer " + std::to_string(i) +
                                  " already has that name");
  names[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // "Default" and "Water" give 1 | 16 = 17; an empty list gives a mask of no layers, and one
  // unknown name throws for the whole call.
  for (std::string_view name : names) mask = mask | LayerMask::FromLayer(NameToLayer(name));
  return mask;
}

void Layers::Reset() { StaticService<Named>::Get().Reset(); }

}  // namespace engine
