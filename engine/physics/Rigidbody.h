#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
namespace physics {
class PhysicsWorld;
}

struct RigidbodySettings {
  float mass = 1.f;  // kilograms; must be positive unless kinematic
  float drag = 0.f;  // per second: each step keeps max(0, 1 - drag × step) of the velocity
  float angularDrag = 0.05f;  // the same for the angular velocity
  bool useGravity = true;
  bool isKinematic = false;  // moved by its transform and MovePosition, pushes dynamic bodies
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
};

// A body the physics world moves. Its shape is made of the enabled solid colliders on its
// object and on descendants that have no nearer Rigidbody. Dynamic bodies move by forces and
// velocity: after each step their object's transform takes the simulated pose. Kinematic
// bodies follow their transform: a transform moved by code is picked up before the next step
// (a dynamic body moved that way is teleported there). Velocities are world units per second
// and radians per second, in world space. Forces added while the body is not in the world
// (disabled or inactive) or while it is kinematic do nothing.
//
// A mass of zero or less on a dynamic body is refused with std::invalid_argument naming the
// object: at creation, in SetMass and in SetIsKinematic(false), which then keep the old state.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(const RigidbodySettings& settings = {});
  ~Rigidbody() override;

  float Mass() const { return _settings.mass; }
  void SetMass(float mass);
  bool IsKinematic() const { return _settings.isKinematic; }
  void SetIsKinematic(bool isKinematic);
  bool UseGravity() const { return _settings.useGravity; }
  void SetUseGravity(bool useGravity) { Change(_settings.useGravity, useGravity); }
  float Drag() const { return _settings.drag; }
  void SetDrag(float drag) { Change(_settings.drag, drag); }
  float AngularDrag() const { return _settings.angularDrag; }
  void SetAngularDrag(float angularDrag) { Change(_settings.angularDrag, angularDrag); }
  RigidbodyConstraints Constraints() const { return _settings.constraints; }
  void SetConstraints(RigidbodyConstraints constraints) {
    Change(_settings.constraints, constraints);
  }

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 angularVelocity);

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Pushes at a world position: off the centre of mass it also turns the body.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);

  // The pose of the body's object as the physics world holds it (the transform's when the
  // body is not in the world). Setting teleports the body and its transform at once.
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);

  // Moves the body there in the next physics step: a kinematic body travels there (and
  // pushes what is in its way), a dynamic one is placed there and then simulated. The last
  // call before the step wins. A body not in the world just moves its transform.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  // Local to the object. Computed from the colliders (their volumes' centroid) until set.
  glm::vec3 CenterOfMass() const;
  void SetCenterOfMass(glm::vec3 local);
  void ResetCenterOfMass();
  // Diagonal inertia about the centre of mass, in the body's axes. Computed from the
  // colliders and the mass until set.
  glm::vec3 InertiaTensor() const;
  void SetInertiaTensor(glm::vec3 inertia);
  void ResetInertiaTensor();

  bool IsSleeping() const;
  void WakeUp();
  // A dynamic body in the world stops and sleeps where it is, costing no simulation, until a
  // force, a push or a moving body wakes it. Kinematic or out of the world: nothing.
  void Sleep();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics::PhysicsWorld;

  void ValidateMass(float mass, bool isKinematic) const;
  void SettingsChanged();  // flags, mass, damping or constraints: re-applied to Bullet
  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    SettingsChanged();
  }

  RigidbodySettings _settings;
  std::optional<glm::vec3> _centerOfMass;  // set by hand
  std::optional<glm::vec3> _inertia;       // set by hand

  // Kept by the physics world.
  std::unique_ptr<btRigidBody> _rigid;
  std::unique_ptr<btCompoundShape> _compound;
  std::vector<Collider*> _parts;   // solid colliders, in the order of the shape's children
  std::vector<Collider*> _riders;  // trigger colliders that move with the body
  glm::vec3 _computedCenter{0.f};  // local, from the parts
  glm::vec3 _centerOffset{0.f};    // object origin to centre of mass, object axes, world units
  glm::vec3 _computedInertia{1.f};
  std::optional<glm::vec3> _movePosition;
  std::optional<glm::quat> _moveRotation;
  std::uint32_t _partLayers = 0;  // layer bits of the parts, for cast filtering
  bool _hasChildParts = false;    // parts on descendant objects
  bool _inWorld = false;
  std::size_t _slot = 0;
  glm::mat4 _synced{0.f};
  glm::vec3 _syncedScale{0.f};  // the scale within _synced, kept to spare a decomposition
  int _syncedLayer = -1;
};

}  // namespace engine
