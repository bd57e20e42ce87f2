#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

struct CapsuleColliderSettings {
  float radius = 0.5f;  // local units; the larger of the two cross axes' scales applies
  float height = 2.f;   // end to end, caps included; a height below 2 × radius is a sphere
  CapsuleAxis axis = CapsuleAxis::Y;
  glm::vec3 center{0.f};  // local to the object
  bool isTrigger = false;
};

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(const CapsuleColliderSettings& settings = {});

  float Radius() const { return _radius; }
  void SetRadius(float radius) { SetDimension(_radius, radius); }
  float Height() const { return _height; }
  void SetHeight(float height) { SetDimension(_height, height); }
  CapsuleAxis Axis() const { return _axis; }
  void SetAxis(CapsuleAxis axis) { SetDimension(_axis, axis); }

 protected:
  void ValidateSize() const override;
  physics::ShapeGeometry Geometry(glm::vec3 scale) const override;

 private:
  float _radius;
  float _height;
  CapsuleAxis _axis;
};

}  // namespace engine
