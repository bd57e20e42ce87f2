#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderQueue.h"

namespace engine {

struct MaterialDesc {
  std::string name = "Material";
  glm::vec4 color{1.f};                    // main colour, linear rgba
  glm::vec4 emission{0.f, 0.f, 0.f, 1.f};  // added light, linear rgb
  int renderQueue = static_cast<int>(RenderQueue::Geometry);
};

// A surface look: colour, emission, render queue and any further shader properties by id.
// Content owns shared materials through shared_ptr; a renderer that is asked for its own
// materials draws with copies made by CreateInstance, so changing them leaves the shared one
// (and every other renderer using it) alone.
class Material {
 public:
  explicit Material(MaterialDesc desc = {});

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  glm::vec4 Color() const;
  void SetColor(glm::vec4 color);
  glm::vec4 EmissionColor() const;
  void SetEmissionColor(glm::vec4 color);
  int RenderQueueValue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }

  void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
  void SetInt(int id, int value) { _properties.SetInt(id, value); }
  void SetColor(int id, glm::vec4 color) { _properties.SetColor(id, color); }
  float GetFloat(int id) const { return _properties.GetFloat(id).value_or(0.f); }
  int GetInt(int id) const { return _properties.GetInt(id).value_or(0); }
  glm::vec4 GetColor(int id) const { return _properties.GetColor(id).value_or(glm::vec4(0.f)); }

  // Every property value, main and emission colours included.
  const MaterialPropertyBlock& Properties() const { return _properties; }

  // A copy of every value, named "<name> (Instance)".
  std::shared_ptr<Material> CreateInstance() const;
  bool IsInstance() const { return _isInstance; }

 private:
  std::string _name;
  MaterialPropertyBlock _properties;
  int _renderQueue;
  bool _isInstance = false;
};

}  // namespace engine
