#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

class btConeTwistConstraint;

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
}

struct ConeTwistLinkSettings {
  Rigidbody* connectedBody = nullptr;  // what the link's body hangs from
  float swingDegrees = 45.f;           // how far it may swing off the pose it joined in
  float twistDegrees = 20.f;           // how far it may turn about its own length
  glm::vec3 axis{0.f, -1.f, 0.f};      // its length in its object's axes (a limb hangs down)
};

// Ties the Rigidbody on its object to a connected body at the object's origin, the way a
// shoulder holds an arm: the two ends stay together, and the body swings within a cone and
// twists within a span about `axis`. The pose both bodies have when the link joins the world
// is its rest. It is in the world while it is enabled, active and both bodies are in the
// world; it leaves when either of them does, and joins again when both are back. Its
// constraint is made on first joining and kept, so joining again allocates nothing here.
//
// A missing connected body, one on the link's own object, or no Rigidbody on the link's
// object is refused with std::invalid_argument naming the object, when the link is enabled.
class ConeTwistLink final : public Component {
 public:
  explicit ConeTwistLink(const ConeTwistLinkSettings& settings);
  ~ConeTwistLink() override;

  const ConeTwistLinkSettings& Settings() const { return _settings; }
  Rigidbody& Body() const;  // the one on its object
  bool IsInWorld() const { return _inWorld; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics::PhysicsWorld;

  void Validate() const;

  ConeTwistLinkSettings _settings;
  // Kept by the physics world.
  std::unique_ptr<btConeTwistConstraint> _constraint;
  bool _listed = false;   // enabled: in the world's list of links
  bool _inWorld = false;  // its constraint is in the Bullet world
  std::size_t _slot = 0;
};

}  // namespace engine
