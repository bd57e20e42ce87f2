/*
 * Converts between world space, screen pixels and the renderer's matrices for a perspective
 * camera, and picks the main camera from the list that OnEnable and OnDisable keep. The clip plane
 * and field of view setters change a copy of the settings and hand it to Apply, so one check
 * covers them all. The screen conversions work from the transform and the half extent at distance
 * 1, not from the matrices, so a change to the projection has to be made in both. Awake checks
 * what the constructor stored unchecked.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// Half the visible height and width at distance 1 in front of the camera.
glm::vec2 HalfExtentAtUnitDistance(const Camera& camera) {
  // At 60 degrees the half angle is 30 and its tangent about 0.577, so 10 units ahead the view
  // reaches 5.77 units above and below the axis.
  const float halfHeight = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
  return {halfHeight * camera.Aspect(), halfHeight};
}

glm::vec2 ScreenSize() { return {float(Screen::Width()), float(Screen::Height())}; }

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : EnabledList<Camera>::Items())
    if (camera->IsMain()) return camera;
  return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
  Settings next = _settings;
  next.fieldOfView = degrees;
  Apply(next);
}

void Camera::SetNearClipPlane(float distance) {
  // Each plane is checked against the other's current value, so moving both needs an order: going
  // from 0.3 and 1000 to 2000 and 5000, the far plane must be set first.
  Settings next = _settings;
  next.nearClipPlane = distance;
  Apply(next);
}

void Camera::SetFarClipPlane(float distance) {
  Settings next = _settings;
  next.farClipPlane = distance;
  Apply(next);
}

float Camera::Aspect() const {
  return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.f;
}

CameraState Camera::State() const {
  return {transform().Position(), transform().Rotation(), _settings.fieldOfView};
}

glm::mat4 Camera::ViewMatrix() const {
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.f), transform().Position()) *
                                  glm::mat4_cast(transform().Rotation());
  // The scale applies last: a point 5 units ahead has z = 5 after the inverse and -5 after the
  // flip.
  return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspective(glm::radians(_settings.fieldOfView), Aspect(), _settings.nearClipPlane,
                          _settings.farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
  // Dividing by the half extent at the point's own depth puts the view's edges at -1 and 1. A
  // negative depth flips both signs, so callers must look at z before they use x and y.
  const glm::vec2 ndc = glm::vec2(local) / (HalfExtentAtUnitDistance(*this) * local.z);
  // On a 1920 by 1080 screen, ndc (0, 0.5) becomes pixel (960, 810).
  return {(ndc + 1.f) * 0.5f * ScreenSize(), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec2 ndc = glm::vec2(screen) / ScreenSize() * 2.f - 1.f;
  // The depth scales x and y but is itself measured along the forward axis, so a point off the
  // centre lies farther from the camera than screen.z.
  const glm::vec3 local(ndc * HalfExtentAtUnitDistance(*this) * screen.z, screen.z);
  return transform().Position() + transform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 origin = ScreenToWorldPoint({screen, _settings.nearClipPlane});
  // The near plane has to be above 0, as Validate demands, or this difference would have no length
  // to normalize.
  return {origin, glm::normalize(origin - transform().Position())};
}

void Camera::Awake() { Validate(_settings); }

void Camera::Apply(const Settings& settings) {
  Validate(settings);
  _settings = settings;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }

void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

void Camera::Validate(const Settings& s) const {
  // The brain sets the field of view every frame: the message is built only on a failure.
  auto where = [this] { return ComponentName(*this); };
  // The tests are negated so that NaN, which fails every comparison, is refused too.
  if (!(s.fieldOfView > 0.f && s.fieldOfView < 180.f))
    throw std::invalid_argument(where() + "field of view must be in (0, 180) degrees, got " +
                                std::to_string(s.fieldOfView));
  if (!(s.nearClipPlane > 0.f) || !std::isfinite(s.nearClipPlane))
    throw std::invalid_argument(where() + "near clip plane must be a positive distance, got " +
                                std::to_string(s.nearClipPlane));
  // Infinity would pass the comparison, hence the separate finite test.
  if (!(s.farClipPlane > s.nearClipPlane) || !std::isfinite(s.farClipPlane))
    throw std::invalid_argument(where() + "far clip plane must lie beyond the near one (" +
                                std::to_string(s.nearClipPlane) + "), got " +
                                std::to_string(s.farClipPlane));
}

}  // namespace engine
