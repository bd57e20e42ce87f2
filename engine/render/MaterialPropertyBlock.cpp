/*
 * Keeps each property as one Value in a vector and finds it by a linear search on its id. The
 * setters pack their value into a vec4 and go through Set; the getters go through Find and answer
 * only when the stored kind matches the one asked for.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

void MaterialPropertyBlock::SetFloat(int id, float value) {
  Set(id, Kind::Float, glm::vec4(value, 0.f, 0.f, 0.f));
}

void MaterialPropertyBlock::SetInt(int id, int value) {
  // The int is held as a float, which is exact for whole numbers up to 16,777,216 in magnitude.
  Set(id, Kind::Int, glm::vec4(static_cast<float>(value), 0.f, 0.f, 0.f));
}

void MaterialPropertyBlock::SetColor(int id, glm::vec4 color) { Set(id, Kind::Color, color); }

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const {
  const Value* v = Find(id);
  if (!v || v->kind != Kind::Float) return std::nullopt;
  return v->data.x;
}

std::optional<int> MaterialPropertyBlock::GetInt(int id) const {
  const Value* v = Find(id);
  if (!v || v->kind != Kind::Int) return std::nullopt;
  return static_cast<int>(v->data.x);
}

std::optional<glm::vec4> MaterialPropertyBlock::GetColor(int id) const {
  const Value* v = Find(id);
  if (!v || v->kind != Kind::Color) return std::nullopt;
  return v->data;
}

// Compares position by position, so blocks holding the same values first set in a different order
// are unequal.
bool operator==(const MaterialPropertyBlock& a, const MaterialPropertyBlock& b) {
  return std::equal(a._values.begin(), a._values.end(), b._values.begin(), b._values.end(),
                    [](const auto& x, const auto& y) {
                      return x.id == y.id && x.kind == y.kind && x.data == y.data;
                    });
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(int id) const {
  auto it =
      std::find_if(_values.begin(), _values.end(), [id](const Value& v) { return v.id == id; });
  return it == _values.end() ? nullptr : &*it;
}

void MaterialPropertyBlock::Set(int id, Kind kind, glm::vec4 data) {
  auto it =
      std::find_if(_values.begin(), _values.end(), [id](const Value& v) { return v.id == id; });
  if (it == _values.end()) {
    _values.push_back(Value{id, kind, data});
    return;
  }
  // Overwriting in place leaves one entry per id: SetInt(5, 2) after SetFloat(5, 1.5f) makes
  // GetFloat(5) empty.
  it->kind = kind;
  it->data = data;
}

}  // namespace engine
