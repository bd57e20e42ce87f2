#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ProceduralMotion.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {

// Where a layer's state stands.
struct AnimatorStateInfo {
  int shortNameHash = 0;       // Animator::StringToHash of the state's name
  float length = 0.f;          // seconds for one play-through at speed 1
  float normalizedTime = 0.f;  // 0 at the start, 1 at the end; looping states go on counting
  bool loop = false;
  bool IsName(std::string_view name) const;
};

// Plays an AnimatorController on its object: keeps the parameter values and, per layer, the
// current state, its normalized time and any blend to the next state, and poses the figure's
// rig parts (named in ProceduralMotion.h) every frame in the animation slot, after the tweens.
//
// Parameters are addressed by StringToHash of their name (compute it once and keep it). Asking
// for a parameter the controller lacks, or with the wrong type, logs a warning naming this
// object and changes nothing. Playing a state or reading a layer that does not exist throws,
// naming this object, the controller and the state or layer.
//
// A disabled animator neither advances nor poses, so the parts are free for the ragdoll. When
// it is enabled again it starts over: every layer at its default state, parameters at their
// defaults, triggers reset (what a pooled model expects when it is taken out again).
class Animator final : public Component {
 public:
  static int StringToHash(std::string_view name);

  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  void SetController(std::shared_ptr<const AnimatorController> controller);  // starts over

  void SetFloat(int id, float value);
  void SetInt(int id, int value);
  void SetBool(int id, bool value);
  void SetTrigger(int id);  // stays set until a transition testing it fires, or a reset
  void ResetTrigger(int id);
  float GetFloat(int id) const;
  int GetInt(int id) const;
  bool GetBool(int id) const;  // bools and triggers

  // Playback speed of every layer, a multiplier.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // Each layer's pose overrides the layers below it by the layer's weight (layer 0 overrides
  // the rest pose), so a layer of weight 0 shows nothing.
  int LayerCount() const { return static_cast<int>(_layers.size()); }
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]

  // A pose held under every layer: each part's offset from its rest pose before the layers
  // move it (an arm held out stays held out while the idle sways it). It is the figure's,
  // kept when the animator starts over; all rest by default.
  const ProceduralMotion::Pose& HeldPose() const { return _held; }
  void SetHeldPose(const ProceduralMotion::Pose& held) { _held = held; }

  // Jumps to a state at once, dropping any blend in progress on the layer.
  void Play(int stateNameHash, int layer = 0, float normalizedTime = 0.f);
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended to; all zero when the layer is not in a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Finds the rig parts again and takes their present local poses as the rest pose. Binding
  // happens by itself on the first frame; call this after rebuilding a model's parts.
  void Rebind() { _bound = false; }

  // One step of dt seconds: advance times and blends, take at most one transition per layer,
  // pose the parts. The animation frame system calls it for every enabled animator.
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerPlayback {
    int state = 0;
    float time = 0.f;  // normalized
    int next = -1;     // state blended to, -1 when not in a transition
    float nextTime = 0.f;
    float blendElapsed = 0.f;
    float blendDuration = 0.f;
    float weight = 1.f;
  };
  struct ParameterValue {
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct RigPart {
    Weak<SceneObject> object;
    ProceduralMotion::Offset rest;
  };

  void StartOver();
  void Bind();
  void PlayState(int hash, int layer, float normalizedTime, std::string_view name);
  void TryTransitions(std::size_t layer);
  bool Holds(const AnimatorController::Condition& condition) const;
  float Rate(const AnimatorController::State& state) const;  // normalized time per second
  ProceduralMotion::Pose LayerPose(std::size_t layer) const;
  void ApplyPose();
  // Index of the parameter, or -1 after a warning naming the operation. GetBool reads
  // triggers too.
  int FindValue(int id, AnimatorParameterType type, const char* operation,
                bool readsTriggers = false) const;
  const AnimatorController::Layer& CheckedLayer(int layer) const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<LayerPlayback> _layers;
  std::vector<ParameterValue> _values;
  std::array<RigPart, ProceduralMotion::kPartCount> _parts{};
  ProceduralMotion::Pose _held{};
  float _speed = 1.f;
  bool _bound = false;
  bool _wasDisabled = false;
};

}  // namespace engine
