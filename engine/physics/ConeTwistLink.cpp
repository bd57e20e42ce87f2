/*
 * Puts a link on the physics world's list when it is enabled, once its settings pass, and takes it
 * off when it is disabled or destroyed; the world itself builds the constraint and decides when it
 * applies.
 */
#include "engine/physics/ConeTwistLink.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::PhysicsWorld;

// Out of line: the Bullet member is complete only here.
ConeTwistLink::ConeTwistLink(const ConeTwistLinkSettings& settings) : _settings(settings) {}
ConeTwistLink::~ConeTwistLink() {
  if (_listed) PhysicsWorld::Get().RemoveLink(*this);
}

Rigidbody& ConeTwistLink::Body() const { return *sceneObject().GetComponent<Rigidbody>(); }

void ConeTwistLink::Validate() const {
  const Rigidbody* own = sceneObject().GetComponent<Rigidbody>();
  if (!own) physics::ThrowBadInput(*this, "needs a Rigidbody on its own object");
  if (!_settings.connectedBody) physics::ThrowBadInput(*this, "has no connected body");
  if (_settings.connectedBody == own)
    physics::ThrowBadInput(*this, "cannot connect its body to itself");
  if (glm::dot(_settings.axis, _settings.axis) == 0.f)
    physics::ThrowBadInput(*this, "needs an axis of some length");
}

void ConeTwistLink::OnEnable() {
  // Must come first: joining dereferences both bodies and normalizes the axis.
  Validate();
  PhysicsWorld::Get().AddLink(*this);
}

void ConeTwistLink::OnDisable() {
  // Already false if the enable was refused or the world dropped the link itself; removing by a
  // stale slot would disturb another link's entry.
  if (_listed) PhysicsWorld::Get().RemoveLink(*this);
}

void ConeTwistLink::OnDestroy() { _constraint.reset(); }

}  // namespace engine
