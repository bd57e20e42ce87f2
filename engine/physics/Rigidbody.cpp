/*
 * Turns gameplay calls on a body into Bullet calls while the body is in the physics world, and
 * into stored settings or plain transform moves while it is not. The _inWorld flag makes that
 * choice and guards the uses of _rigid, which the physics world keeps. Setting changes go back
 * through PhysicsWorld, which re-applies them to Bullet; velocities, forces and sleep act on the
 * Bullet body directly. Moves asked for through MovePosition and MoveRotation wait in optional
 * fields, while SetPosition and SetRotation teleport at once.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics::PhysicsWorld;
using physics::ToBt;
using physics::ToGlm;

// Out of line: the Bullet members are complete only here.
Rigidbody::Rigidbody(const RigidbodySettings& settings) : _settings(settings) {}
Rigidbody::~Rigidbody() {
  if (_inWorld) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::ValidateMass(float mass, bool isKinematic) const {
  // NaN needs its own test: every comparison with it is false, so it would pass the other two.
  // Zero passes for a kinematic body only.
  if (std::isnan(mass) || mass < 0.f || (mass == 0.f && !isKinematic))
    physics::ThrowBadInput(*this, "mass " + std::to_string(mass) +
                                      (isKinematic ? " must not be negative"
                                                   : " cannot be dynamic: give it a positive "
                                                     "mass or make it kinematic"));
}

void Rigidbody::Awake() { ValidateMass(_settings.mass, _settings.isKinematic); }

void Rigidbody::OnEnable() {
  ValidateMass(_settings.mass, _settings.isKinematic);
  PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (_inWorld) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  // The links let go first, since a Bullet constraint refers to its bodies and must not outlive
  // them. The body then goes before the compound shape it points to.
  PhysicsWorld::Get().ForgetLinksOf(*this);
  _rigid.reset();
  _compound.reset();
}

void Rigidbody::SettingsChanged() {
  if (_inWorld) PhysicsWorld::Get().ApplyBodySettings(*this, /*rejoin=*/false);
}

void Rigidbody::SetMass(float mass) {
  // Throws before anything is stored, so a refused mass leaves the old one in force.
  ValidateMass(mass, _settings.isKinematic);
  _settings.mass = mass;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (_settings.isKinematic == isKinematic) return;
  ValidateMass(_settings.mass, isKinematic);
  _settings.isKinematic = isKinematic;
  if (_inWorld) PhysicsWorld::Get().ApplyBodySettings(*this, /*rejoin=*/true);
}

glm::vec3 Rigidbody::Velocity() const {
  return _inWorld ? ToGlm(_rigid->getLinearVelocity()) : glm::vec3(0.f);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (!_inWorld || _settings.isKinematic) return;
  // The factor works per axis: with (1, 0, 1), a velocity of (3, 2, 0) becomes (3, 0, 0).
  _rigid->setLinearVelocity(ToBt(velocity) * _rigid->getLinearFactor());
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  _rigid->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return _inWorld ? ToGlm(_rigid->getAngularVelocity()) : glm::vec3(0.f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
  if (!_inWorld || _settings.isKinematic) return;
  _rigid->setAngularVelocity(ToBt(angularVelocity) * _rigid->getAngularFactor());
  _rigid->activate(true);
}

namespace {

// A push as Bullet takes it: a force over the next step or an impulse now, mass applied.
struct Push {
  btVector3 amount;
  bool impulse;
};

Push ToPush(glm::vec3 force, ForceMode mode, float mass) {
  // These two modes ignore mass, so it is multiplied in here and Bullet's division cancels it: a
  // VelocityChange of 5 on a mass of 2 becomes an impulse of 10, which adds 5.
  const bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  return {ToBt(byMass ? force * mass : force), impulse};
}

}  // namespace

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!_inWorld || _settings.isKinematic) return;
  const Push push = ToPush(force, mode, _settings.mass);
  if (push.impulse) {
    _rigid->applyCentralImpulse(push.amount);
  } else {
    _rigid->applyCentralForce(push.amount);
  }
  _rigid->activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  if (!_inWorld || _settings.isKinematic) return;
  // Bullet wants the offset from the centre of mass in world axes, not a world position.
  const btVector3 arm = ToBt(position) - _rigid->getCenterOfMassPosition();
  const Push push = ToPush(force, mode, _settings.mass);
  if (push.impulse) {
    _rigid->applyImpulse(push.amount, arm);
  } else {
    _rigid->applyForce(push.amount, arm);
  }
  _rigid->activate(true);
}

glm::vec3 Rigidbody::Position() const {
  if (!_inWorld) return transform().Position();
  const btTransform& frame = _rigid->getWorldTransform();
  // Bullet's origin is the centre of mass, so the offset is turned into world axes and taken off.
  // With offset (0, 1, 0), a quarter turn about Z and the centre at (5, 0, 0), the object is at
  // (6, 0, 0).
  return ToGlm(frame.getOrigin()) - ToGlm(frame.getRotation()) * _centerOffset;
}

void Rigidbody::SetPosition(glm::vec3 position) {
  // The transform moves first, because Teleport puts the body where the transform is.
  transform().SetPosition(position);
  if (_inWorld) PhysicsWorld::Get().Teleport(*this);
}

glm::quat Rigidbody::Rotation() const {
  return _inWorld ? ToGlm(_rigid->getWorldTransform().getRotation()) : transform().Rotation();
}

void Rigidbody::SetRotation(glm::quat rotation) {
  transform().SetRotation(rotation);
  if (_inWorld) PhysicsWorld::Get().Teleport(*this);
}

void Rigidbody::MovePosition(glm::vec3 position) {
  if (_inWorld) {
    _movePosition = position;
  } else {
    transform().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  if (_inWorld) {
    _moveRotation = glm::normalize(rotation);
  } else {
    transform().SetRotation(rotation);
  }
}

glm::vec3 Rigidbody::CenterOfMass() const { return _centerOfMass.value_or(_computedCenter); }

void Rigidbody::SetCenterOfMass(glm::vec3 local) {
  _centerOfMass = local;
  if (_inWorld) PhysicsWorld::Get().RebuildBodyShape(*this);
}

void Rigidbody::ResetCenterOfMass() {
  if (!_centerOfMass) return;  // already the colliders' own: nothing to rebuild
  _centerOfMass.reset();
  if (_inWorld) PhysicsWorld::Get().RebuildBodyShape(*this);
}

glm::vec3 Rigidbody::InertiaTensor() const { return _inertia.value_or(_computedInertia); }

void Rigidbody::SetInertiaTensor(glm::vec3 inertia) {
  _inertia = inertia;
  SettingsChanged();
}

void Rigidbody::ResetInertiaTensor() {
  if (!_inertia) return;
  _inertia.reset();
  SettingsChanged();
}

bool Rigidbody::IsSleeping() const {
  return _inWorld && !_settings.isKinematic && !_rigid->isActive();
}

void Rigidbody::WakeUp() {
  if (_inWorld) _rigid->activate(true);
}

void Rigidbody::Sleep() {
  if (!_inWorld || _settings.isKinematic) return;
  // Stopped before sleeping, or the body would carry on at its old velocity when woken.
  _rigid->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  _rigid->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  _rigid->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
