#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/Rigidbody.h"

namespace Utility::DebugScripts {

// Debug helper for examining a body: after every physics step it copies the body's velocity
// and its squared length for inspection; the three push operations (for the debug panel or a
// test) apply debugForce as an impulse. Bodies that are unset or gone are passed over.
class RigidbodyDebug final : public engine::Component {
 public:
  struct Settings {
    glm::vec3 debugForce{0.f};                     // newton-seconds
    engine::Weak<engine::SceneObject> forcePoint;  // where the point variant pushes
    engine::Weak<engine::Rigidbody> rgb;           // the body observed and pushed
    std::vector<engine::Weak<engine::Rigidbody>> allChildrenRgbs;
  };

  RigidbodyDebug();
  explicit RigidbodyDebug(Settings settings);

  glm::vec3 RgbVelocity() const { return _rgbVelocity; }
  float SqrVelocity() const { return _sqrVelocity; }

  void AddDebugForceAsImpulse();
  void AddDebugForceAsImpulseToAllChildren();
  // At the force point's position; nothing without a force point.
  void AddDebugForceAsImpulsePointToAllChildren();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WatchVelocity();

  glm::vec3 _debugForce;
  engine::Weak<engine::SceneObject> _forcePoint;
  glm::vec3 _rgbVelocity{0.f};
  float _sqrVelocity = 0.f;
  engine::Weak<engine::Rigidbody> _rgb;
  std::vector<engine::Weak<engine::Rigidbody>> _allChildrenRgbs;
  engine::RoutineHandle _watch;
};

}  // namespace Utility::DebugScripts
