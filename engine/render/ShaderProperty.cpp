/*
 * Maps names to ids with a hash map and ids back to names with a vector indexed by id; ToId grows
 * both together.
 */
#include "engine/render/ShaderProperty.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Names {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{std::string()};  // id 0 is "no property"
};

// Never reset: ids cached by callers must keep meaning the same name.
Names& Registry() {
  static Names names;
  return names;
}

}  // namespace

int ShaderProperty::ToId(std::string_view name) {
  Names& registry = Registry();
  const std::string key(name);
  if (auto it = registry.ids.find(key); it != registry.ids.end()) return it->second;
  // The id is the index the name is about to take, so it is read before push_back; index 0 is
  // already filled, so the first name gets 1.
  const int id = static_cast<int>(registry.names.size());
  registry.names.push_back(key);
  registry.ids.emplace(key, id);
  return id;
}

const std::string& ShaderProperty::Name(int id) {
  const Names& registry = Registry();
  if (id <= 0 || id >= static_cast<int>(registry.names.size())) return registry.names[0];
  return registry.names[static_cast<std::size_t>(id)];
}

int ShaderProperty::ColorId() {
  // Looked up on the first call only; later calls return the stored int.
  static const int id = ToId("_Color");
  return id;
}

int ShaderProperty::EmissionColorId() {
  static const int id = ToId("_EmissionColor");
  return id;
}

}  // namespace engine
