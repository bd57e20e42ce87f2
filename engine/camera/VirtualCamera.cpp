#include "engine/camera/VirtualCamera.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/SceneObject.h"

namespace engine {
VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : EnabledList<VirtualCamera>::Items())
    if (!live || camera->Priority() >= live->Priority()) live = camera;
  return live;
}

Transform* VirtualCamera::Follow() const {
  SceneObject* target = _follow.Get();
  return target ? &target->transform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target) {
  _follow = target ? &target->sceneObject() : nullptr;
}

void VirtualCamera::SetFieldOfView(float degrees) {
  Validate(degrees);
  _settings.fieldOfView = degrees;
}

CameraState VirtualCamera::State() const {
  return {transform().Position(), transform().Rotation(), _settings.fieldOfView};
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
  if (!(fieldOfView > 0.f && fieldOfView < 180.f))
    throw std::invalid_argument(ComponentName(*this) +
                                "field of view must be in (0, 180) degrees, got " +
                                std::to_string(fieldOfView));
}

}  // namespace engine
