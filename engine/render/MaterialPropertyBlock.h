#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// A set of shader property values keyed by property id (ShaderProperty::ToId): the overrides a
// renderer applies on top of its materials, and the value store of a material itself. Colours
// are linear r, g, b, a in [0, 1]. A plain value: copying copies the values.
class MaterialPropertyBlock {
 public:
  enum class Kind { Float, Int, Color };

  struct Value {
    int id = 0;
    Kind kind = Kind::Float;
    glm::vec4 data{0.f};  // a float or int sits in data.x
  };

  // Setting a property replaces its earlier value, whatever its kind was.
  void SetFloat(int id, float value);
  void SetInt(int id, int value);
  void SetColor(int id, glm::vec4 color);

  // The value if the property is set with that kind, else nothing.
  std::optional<float> GetFloat(int id) const;
  std::optional<int> GetInt(int id) const;
  std::optional<glm::vec4> GetColor(int id) const;
  bool Has(int id) const { return Find(id) != nullptr; }

  // Every value set, in the order the properties were first set; what a renderer uploads.
  const std::vector<Value>& Values() const { return _values; }
  bool IsEmpty() const { return _values.empty(); }
  void Clear() { _values.clear(); }  // keeps the storage, so refilling allocates nothing

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&);

 private:
  const Value* Find(int id) const;
  void Set(int id, Kind kind, glm::vec4 data);

  std::vector<Value> _values;
};

}  // namespace engine
