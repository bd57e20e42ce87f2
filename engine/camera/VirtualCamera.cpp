/*
 * Chooses the live virtual camera among the enabled ones, moves those that have a target, and
 * reports each one's position, rotation and shown field of view as a CameraState. FollowTargets
 * has to run before State is read in a frame, or the picture would trail the targets by their
 * latest move.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"

namespace engine {
VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  // The >= lets a later entry replace an equal one: with priorities 10, 20, 20 in list order, the
  // third is live.
  for (VirtualCamera* camera : EnabledList<VirtualCamera>::Items())
    if (!live || camera->Priority() >= live->Priority()) live = camera;
  return live;
}

Transform* VirtualCamera::Follow() const {
  SceneObject* target = _follow.Get();
  return target ? &target->transform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target) {
  // Holds the target's object, not its Transform; Follow looks the transform up again on each
  // call. A null target ends the following.
  _follow = target ? &target->sceneObject() : nullptr;
}

void VirtualCamera::SetFieldOfView(float degrees) {
  Validate(degrees);
  _settings.fieldOfView = degrees;
}

float VirtualCamera::ShownFieldOfView() const {
  const float aspect = Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.f;
  if (!(_settings.framedAspect > 0.f) || aspect >= _settings.framedAspect)
    return _settings.fieldOfView;
  const float halfHeight = std::tan(glm::radians(_settings.fieldOfView) * 0.5f);
  // Half the width at distance 1 is halfHeight times the aspect, so scaling the height by
  // framedAspect / aspect keeps the width. For 60 degrees framed at 16:9, a square screen gives
  // 0.577 * 1.778 = 1.026, about 91.5 degrees.
  const float widened = glm::degrees(2.f * std::atan(halfHeight * _settings.framedAspect / aspect));
  return std::min(widened, kWidestFieldOfView);
}

CameraState VirtualCamera::State() const {
  return {transform().Position(), transform().Rotation(), ShownFieldOfView()};
}

void VirtualCamera::FollowTargets() {
  for (VirtualCamera* camera : EnabledList<VirtualCamera>::Items())
    if (const Transform* target = camera->Follow())
      camera->transform().SetPosition(target->Position() + camera->FollowOffset());
}

void VirtualCamera::Awake() { Validate(_settings.fieldOfView); }

void VirtualCamera::OnEnable() { EnabledList<VirtualCamera>::Add(this); }

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

void VirtualCamera::Validate(float fieldOfView) const {
  // Written as a negated range so that NaN is refused too.
  if (!(fieldOfView > 0.f && fieldOfView < 180.f))
    throw std::invalid_argument(ComponentName(*this) +
                                "field of view must be in (0, 180) degrees, got " +
                                std::to_string(fieldOfView));
}

}  // namespace engine
