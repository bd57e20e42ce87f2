#pragma once

#include <glm/glm.hpp>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {

class Transform;

// A camera position the camera brain may show: the enabled virtual camera with the highest
// priority is live. One that follows a target is moved, in the frame's late phase, to the
// target's world position plus the follow offset; it keeps its own rotation, so it looks at the
// target from a fixed angle. Without a target it stays where its transform puts it.
class VirtualCamera final : public Component {
 public:
  struct Settings {
    int priority = 10;
    glm::vec3 followOffset{0.f, 0.f, -10.f};  // world units from the target, in world axes
    float fieldOfView = 60.f;                 // vertical, degrees, in (0, 180)
    // Above 0: an aspect (width / height) the view was framed for. On a narrower screen the
    // vertical field widens so the view stays as wide as on that aspect, so a tall phone sees
    // across what the framing meant it to; on wider screens the field is as set.
    float framedAspect = 0.f;
  };

  VirtualCamera() = default;
  explicit VirtualCamera(Settings settings) : _settings(settings) {}

  // The live one: highest priority among the enabled and active; of equals, the one enabled
  // last. nullptr when there is none.
  static VirtualCamera* Live();

  int Priority() const { return _settings.priority; }
  void SetPriority(int priority) { _settings.priority = priority; }

  // The target is held weakly: once its object is destroyed the camera stops following and
  // Follow() answers nullptr.
  Transform* Follow() const;
  void SetFollow(Transform* target);
  glm::vec3 FollowOffset() const { return _settings.followOffset; }
  void SetFollowOffset(glm::vec3 offset) { _settings.followOffset = offset; }

  float FieldOfView() const { return _settings.fieldOfView; }  // as set
  void SetFieldOfView(float degrees);
  // The vertical field shown on the current screen: widened on screens narrower than the framed
  // aspect, at most kWidestFieldOfView.
  float ShownFieldOfView() const;
  static constexpr float kWidestFieldOfView = 150.f;
  float FramedAspect() const { return _settings.framedAspect; }

  CameraState State() const;

  // The camera brain's late pass only: moves every enabled following camera to its target.
  static void FollowTargets();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Validate(float fieldOfView) const;

  Settings _settings;
  Weak<SceneObject> _follow;
};

}  // namespace engine
