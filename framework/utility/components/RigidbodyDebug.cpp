/*
 * Samples one body's velocity in a routine that runs while the component is enabled, and pushes
 * bodies on request. The pushes use the configured force and do not depend on the routine.
 */
#include "framework/utility/components/RigidbodyDebug.h"

#include "engine/core/SceneObject.h"

namespace Utility::DebugScripts {

RigidbodyDebug::RigidbodyDebug() : RigidbodyDebug(Settings{}) {}

RigidbodyDebug::RigidbodyDebug(Settings settings)
    : _debugForce(settings.debugForce),
      _forcePoint(settings.forcePoint),
      _rgb(settings.rgb),
      _allChildrenRgbs(std::move(settings.allChildrenRgbs)) {}

void RigidbodyDebug::OnEnable() { _watch = StartRoutine(WatchVelocity()); }

// WatchVelocity loops without an exit of its own, so it is stopped here through the handle kept by
// OnEnable.
void RigidbodyDebug::OnDisable() {
  StopRoutine(_watch);
  _watch = {};
}

engine::Routine RigidbodyDebug::WatchVelocity() {
  for (;;) {
    co_await engine::NextPhysicsStep{};
    // The body is looked up again after each wait because it may be destroyed in between; the last
    // sample then stays in place. A velocity of (3, 4, 0) gives a squared length of 25.
    if (const engine::Rigidbody* body = _rgb.Get()) {
      _rgbVelocity = body->Velocity();
      _sqrVelocity = glm::dot(_rgbVelocity, _rgbVelocity);
    }
  }
}

void RigidbodyDebug::AddDebugForceAsImpulse() {
  if (engine::Rigidbody* body = _rgb.Get()) body->AddForce(_debugForce, engine::ForceMode::Impulse);
}

void RigidbodyDebug::AddDebugForceAsImpulseToAllChildren() {
  for (const auto& entry : _allChildrenRgbs)
    if (engine::Rigidbody* body = entry.Get())
      body->AddForce(_debugForce, engine::ForceMode::Impulse);
}

void RigidbodyDebug::AddDebugForceAsImpulsePointToAllChildren() {
  const engine::SceneObject* point = _forcePoint.Get();
  if (!point) return;
  // Read once, so every body is pushed at the same world position.
  const glm::vec3 position = point->transform().Position();
  for (const auto& entry : _allChildrenRgbs)
    if (engine::Rigidbody* body = entry.Get())
      body->AddForceAtPosition(_debugForce, position, engine::ForceMode::Impulse);
}

}  // namespace Utility::DebugScripts
