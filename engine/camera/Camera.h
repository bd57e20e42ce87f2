#pragma once

#include <glm/glm.hpp>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace engine {

// A perspective camera looking along its transform's +Z, +Y up, drawing to the whole screen
// (Screen's size in pixels; screen points have their origin bottom-left, +Y up). The transform's
// scale is ignored. Distances are world units.
class Camera final : public Component {
 public:
  struct Settings {
    float fieldOfView = 60.f;     // vertical, degrees, in (0, 180)
    float nearClipPlane = 0.3f;   // > 0
    float farClipPlane = 1000.f;  // > near
    bool isMain = true;           // may be the main camera (a UI or tool camera is not)
  };

  Camera() = default;
  explicit Camera(Settings settings) : _settings(settings) {}

  // The first enabled camera marked main, in the order they were enabled; nullptr if none.
  static Camera* Main();

  float FieldOfView() const { return _settings.fieldOfView; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return _settings.nearClipPlane; }
  void SetNearClipPlane(float distance);
  float FarClipPlane() const { return _settings.farClipPlane; }
  void SetFarClipPlane(float distance);
  bool IsMain() const { return _settings.isMain; }
  void SetMain(bool isMain) { _settings.isMain = isMain; }

  float Aspect() const;  // screen width over height
  CameraState State() const;

  // For the renderer: a right-handed view space looking down -Z and GL's clip space. The
  // camera's +Z becomes the view's -Z, which mirrors handedness: front faces turn clockwise.
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  // x, y: screen pixels; z: distance in front of the camera along its forward axis (negative
  // behind it). A point in the camera's own plane (z = 0) has no screen position.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(glm::vec2 screen) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const Settings& settings);  // validated first; unchanged when refused
  void Validate(const Settings& settings) const;

  Settings _settings;
};

}  // namespace engine
