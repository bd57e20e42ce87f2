#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits on the main camera's object and shows the live virtual camera through it: each frame,
// in the late phase after the following cameras have moved, it places its object's transform
// and sets the camera's field of view. When another virtual camera goes live it blends there
// from the picture shown at that moment (so a blend cut short by a third camera never jumps);
// the frame of the switch already counts towards the blend. The first camera it ever sees, and
// the first after being re-enabled, is cut to. With no virtual camera it leaves the camera be.
class CameraBrain final : public Component {
 public:
  struct Settings {
    CameraBlend defaultBlend{};  // 0.5 s ease in and out
  };

  CameraBrain() = default;
  explicit CameraBrain(Settings settings) : _settings(settings) {}

  const CameraBlend& DefaultBlend() const { return _settings.defaultBlend; }
  void SetDefaultBlend(CameraBlend blend);

  VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blending; }
  // The live camera's share of the picture: 1 when not blending.
  float BlendWeight() const;
  const CameraState& Output() const { return _output; }

  // Jolts the picture: the shake sways the camera's object around the blended picture (which
  // blends go on from unshaken) until its trauma has decayed. ShakeAll shakes every enabled
  // brain. Nothing but the camera's own transform moves.
  void Shake(float trauma, const CameraShakeDesc& desc) { _shake.Add(trauma, desc); }
  static void ShakeAll(float trauma, const CameraShakeDesc& desc);
  const CameraShake& Shaking() const { return _shake; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Once per process: the late-phase pass that moves the following cameras, then every
  // enabled brain.
  static void HookLatePass();
  void LateUpdate(float deltaTime);
  void Validate(const CameraBlend& blend) const;

  Settings _settings;
  Camera* _camera = nullptr;  // on this object; outlives the brain's enabled time
  Weak<VirtualCamera> _active;
  bool _showing = false;  // has shown a virtual camera since it was enabled
  bool _blending = false;
  CameraBlend _blend;  // the one in progress, fixed when it began
  float _blendElapsed = 0.f;
  CameraState _from;
  CameraState _output;
  CameraShake _shake;
};

}  // namespace engine
