/*
 * A box-shaped volume whose full edge lengths are changed through the base class's SetDimension,
 * so a refused size throws and leaves the old one, while an accepted one has the shape rebuilt.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct BoxColliderSettings {
  glm::vec3 size{1.f};    // full edge lengths, local units
  glm::vec3 center{0.f};  // local to the object
  bool isTrigger = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const BoxColliderSettings& settings = {});

  glm::vec3 Size() const { return _size; }
  void SetSize(glm::vec3 size) { SetDimension(_size, size); }

 protected:
  void ValidateSize() const override;
  physics::ShapeGeometry Geometry(glm::vec3 scale) const override;

 private:
  glm::vec3 _size;
};

}  // namespace engine
