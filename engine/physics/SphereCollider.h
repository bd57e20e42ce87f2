#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct SphereColliderSettings {
  float radius = 0.5f;    // local units; the largest axis of the world scale applies
  glm::vec3 center{0.f};  // local to the object
  bool isTrigger = false;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(const SphereColliderSettings& settings = {});

  float Radius() const { return _radius; }
  void SetRadius(float radius) { SetDimension(_radius, radius); }

 protected:
  void ValidateSize() const override;
  physics::ShapeGeometry Geometry(glm::vec3 scale) const override;

 private:
  float _radius;
};

}  // namespace engine
