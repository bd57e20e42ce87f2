/*
 * Drives a Camera from whichever virtual camera is live. One late pass moves the following
 * cameras, then has each enabled brain read the live state, blend towards it and write the result
 * to its transform and its Camera. The unshaken result stays in _output, where the next blend
 * starts; the shake enters only as the transform is written.
 */
#include "engine/camera/CameraBrain.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EnabledList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
constexpr float kEndTolerance = 1e-4f;  // seconds
}  // namespace

void CameraBrain::SetDefaultBlend(CameraBlend blend) {
  Validate(blend);
  _settings.defaultBlend = blend;
}

float CameraBrain::BlendWeight() const { return _blending ? _blend.Weight(_blendElapsed) : 1.f; }

void CameraBrain::Awake() {
  Validate(_settings.defaultBlend);
  _camera = GetComponent<Camera>();
  if (!_camera) throw std::logic_error(ComponentName(*this) + "needs a Camera on the same object");
}

void CameraBrain::OnEnable() {
  HookLatePass();
  _active = nullptr;
  _blending = false;
  _showing = false;
  EnabledList<CameraBrain>::Add(this);
}

void CameraBrain::OnDisable() {
  EnabledList<CameraBrain>::Remove(this);
  _shake = {};
}

void CameraBrain::ShakeAll(float trauma, const CameraShakeDesc& desc) {
  for (CameraBrain* brain : EnabledList<CameraBrain>::Items()) brain->Shake(trauma, desc);
}

void CameraBrain::HookLatePass() {
  // The static local adds the hook when a brain is first enabled and holds the subscription until
  // the process exits.
  static const Subscription hook = FrameLoop::AddHook(FrameSlot::LateSystems, [](float deltaTime) {
    VirtualCamera::FollowTargets();
    for (CameraBrain* brain : EnabledList<CameraBrain>::Items()) brain->LateUpdate(deltaTime);
  });
}

void CameraBrain::LateUpdate(float deltaTime) {
  VirtualCamera* live = VirtualCamera::Live();
  // With nothing live, the blend clock and the shake stand still too. _active is kept, so the same
  // camera coming back starts no new blend.
  if (!live) return;
  if (!(_active == Weak<VirtualCamera>(live))) {
    _blend = _settings.defaultBlend;
    _blending = _showing && !_blend.IsCut();
    _blendElapsed = 0.f;
    _from = _output;
    _active = live;
  }
  if (_blending) {
    // With 0.5 s and frames of 0.1 s, the switch frame counts 0.1, four frames are blended and the
    // fifth shows the live camera alone.
    _blendElapsed += deltaTime;
    // Frame times summed in floats fall a hair short of the blend's length: no extra frame.
    _blending = _blendElapsed < _blend.seconds - kEndTolerance;
  }
  // The live state is read afresh each frame, so a blend heads for a moving camera's current
  // place.
  _output = _blending ? CameraState::Lerp(_from, live->State(), _blend.Weight(_blendElapsed))
                      : live->State();
  _showing = true;
  _shake.Advance(deltaTime);
  // The offset is in the camera's own frame; the rotation turns it into world axes.
  transform().SetPositionAndRotation(_output.position + _output.rotation * _shake.Offset(),
                                     _output.rotation);
  _camera->SetFieldOfView(_output.fieldOfView);
}

void CameraBrain::Validate(const CameraBlend& blend) const {
  // Negated so that NaN is refused as well.
  if (!(blend.seconds >= 0.f) || !std::isfinite(blend.seconds))
    throw std::invalid_argument(ComponentName(*this) +
                                "blend time must be zero or more seconds, got " +
                                std::to_string(blend.seconds));
}

}  // namespace engine
