/*
 * Plays animation state machines on scene objects. Enabled animators sit in one shared list, which
 * a frame hook walks, calling Advance on each. Advance moves every layer's clock, ends finished
 * blends, tries transitions, then mixes the layer poses and writes them to the rig parts.
 * Parameter setters only store values, which take effect when Advance next reads them. The
 * playback and value vectors run parallel to the controller's layers and parameters, so one index
 * serves both, and StartOver must rebuild them whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

using Type = AnimatorParameterType;

// Declared ahead because the hook in Playing takes its address before the definition.
void AdvanceAll(float deltaTime);

// The animation hook is added once per process and outlives resets.
struct Playing {
  static constexpr ServiceKey kService = kEngineServices.Key("Animator");
  std::vector<Animator*> animators;  // enabled ones; order carries no meaning
  Subscription hook = FrameLoop::AddHook(FrameSlot::Animation, &AdvanceAll);
  void Reset() { animators.clear(); }
};

Playing& Live() { return StaticService<Playing>::Get(); }

void AdvanceAll(float deltaTime) {
  // Advancing only writes transforms, so the list cannot change during the walk.
  for (Animator* animator : Live().animators) animator->Advance(deltaTime);
}

// Searches depth first: a child is tested, then its whole subtree, before the next sibling. The
// first match wins when names repeat, and the root itself is not tested.
SceneObject* FindDescendant(SceneObject& root, std::string_view name) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    SceneObject& child = root.Child(i);
    if (child.Name() == name) return &child;
    if (SceneObject* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// Indexes by the enum's numeric value, so the names must stay in the enum's order.
const char* ParameterTypeName(Type type) {
  constexpr const char* kNames[] = {"float", "int", "bool", "trigger"};
  return kNames[static_cast<int>(type)];
}

// Turns an ever-growing normalized time into a position within the motion. At 2.25 a looping state
// gives 0.25, while a state that does not loop gives 1 and so holds its end pose.
float Phase(const AnimatorController::State& state, float normalizedTime) {
  return state.loop ? normalizedTime - std::floor(normalizedTime)
                    : std::clamp(normalizedTime, 0.f, 1.f);
}

}  // namespace

// Compares hashes only. The controller refuses two states with the same hash on one layer, so a
// match is unambiguous among that layer's states.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  return shortNameHash == Animator::StringToHash(name);
}

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a: stable across runs and platforms, so ids can be kept in content and traces.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Without the cast, bytes above 127 would be sign-extended where char is signed, and the same
    // name would hash differently across platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Large hashes become negative ints, so a negative id is a valid one and must not be used to
  // mean "none".
  return static_cast<int>(hash);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

// Clearing the binding makes the next pose step look up the rig parts again. A null controller
// leaves no layers and no values, and Advance then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _bound = false;
  StartOver();
}

// Rebuilds playback from the controller's defaults, which also discards weights given to
// SetLayerWeight. The held pose, the overall speed and the part binding are left alone.
void Animator::StartOver() {
  _layers.clear();
  _values.clear();
  if (!_controller) return;
  // The initializer follows the field order of LayerPlayback; the -1 is the next state and means
  // that no blend is running.
  for (const auto& layer : _controller->Layers())
    _layers.push_back(LayerPlayback{layer.defaultState, 0.f, -1, 0.f, 0.f, 0.f, layer.weight});
  // A trigger starts unset even if its description has a true default.
  for (const auto& p : _controller->Parameters())
    _values.push_back(ParameterValue{p.defaultFloat, p.defaultInt,
                                     p.type == Type::Trigger ? false : p.defaultBool});
}

// Checks shared by the parameter setters and getters. The index returned is valid in both
// Parameters() and _values. On -1 the setters write nothing and the getters return 0 or false.
int Animator::FindValue(int id, Type type, const char* operation, bool readsTriggers) const {
  if (!_controller) {
    Log::Warning(ComponentName(*this) + operation + " without a controller", this);
    return -1;
  }
  const int index = _controller->FindParameter(id);
  if (index < 0) {
    Log::Warning(ComponentName(*this) + operation + ": controller '" + _controller->Name() +
                     "' has no parameter with name hash " + std::to_string(id),
                 this);
    return -1;
  }
  const auto& parameter = _controller->Parameters()[static_cast<std::size_t>(index)];
  // Only GetBool passes readsTriggers, so a trigger can be read as a bool but SetBool on one is
  // refused.
  const bool fits = parameter.type == type || (readsTriggers && parameter.type == Type::Trigger);
  if (!fits) {
    Log::Warning(ComponentName(*this) + operation + ": parameter '" + parameter.name + "' is a " +
                     ParameterTypeName(parameter.type) + " parameter",
                 this);
    return -1;
  }
  return index;
}

void Animator::SetFloat(int id, float value) {
  if (int i = FindValue(id, Type::Float, "SetFloat"); i >= 0) _values[std::size_t(i)].f = value;
}
void Animator::SetInt(int id, int value) {
  if (int i = FindValue(id, Type::Int, "SetInt"); i >= 0) _values[std::size_t(i)].i = value;
}
void Animator::SetBool(int id, bool value) {
  if (int i = FindValue(id, Type::Bool, "SetBool"); i >= 0) _values[std::size_t(i)].b = value;
}
// Triggers share the bool field; what sets them apart is that TryTransitions clears them on use.
void Animator::SetTrigger(int id) {
  if (int i = FindValue(id, Type::Trigger, "SetTrigger"); i >= 0) _values[std::size_t(i)].b = true;
}
void Animator::ResetTrigger(int id) {
  if (int i = FindValue(id, Type::Trigger, "ResetTrigger"); i >= 0)
    _values[std::size_t(i)].b = false;
}
float Animator::GetFloat(int id) const {
  const int i = FindValue(id, Type::Float, "GetFloat");
  return i >= 0 ? _values[std::size_t(i)].f : 0.f;
}
int Animator::GetInt(int id) const {
  const int i = FindValue(id, Type::Int, "GetInt");
  return i >= 0 ? _values[std::size_t(i)].i : 0;
}
bool Animator::GetBool(int id) const {
  const int i = FindValue(id, Type::Bool, "GetBool", /*readsTriggers=*/true);
  return i >= 0 && _values[std::size_t(i)].b;
}

// Guards both the controller's layers and _layers, which have the same length. Some callers ignore
// the result and call it just for the check, before they index _layers.
const AnimatorController::Layer& Animator::CheckedLayer(int layer) const {
  if (!_controller) throw std::invalid_argument(ComponentName(*this) + "has no controller");
  if (layer < 0 || layer >= LayerCount())
    throw std::out_of_range(ComponentName(*this) + "controller '" + _controller->Name() +
                            "' has no layer " + std::to_string(layer) + " (it has " +
                            std::to_string(LayerCount()) + ")");
  return _controller->Layers()[static_cast<std::size_t>(layer)];
}

float Animator::GetLayerWeight(int layer) const {
  CheckedLayer(layer);
  return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  CheckedLayer(layer);
  _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  PlayState(stateNameHash, layer, normalizedTime, {});
}

// The name travels along only to make the error message readable; the lookup itself uses the hash.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  PlayState(StringToHash(stateName), layer, normalizedTime, stateName);
}

// Everything that can throw comes before the first write, so a failed call leaves the layer
// playing as it was.
void Animator::PlayState(int hash, int layer, float normalizedTime, std::string_view name) {
  const auto& controllerLayer = CheckedLayer(layer);
  const int state = _controller->FindState(layer, hash);
  if (state < 0) {
    const std::string what =
        name.empty() ? "with name hash " + std::to_string(hash) : "'" + std::string(name) + "'";
    throw std::invalid_argument(ComponentName(*this) + "controller '" + _controller->Name() +
                                "' has no state " + what + " on layer '" + controllerLayer.name +
                                "'");
  }
  LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
  playback.state = state;
  playback.time = normalizedTime;
  // The other blend fields may keep old values, because they are read only while next is 0 or
  // more.
  playback.next = -1;
}

// During a blend this still reports the state being left; the destination becomes current when the
// blend ends. The time is the raw count, not wrapped or clamped by Phase.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const auto& controllerLayer = CheckedLayer(layer);
  const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
  const auto& state = controllerLayer.states[static_cast<std::size_t>(playback.state)];
  return {state.hash, state.length, playback.time, state.loop};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const auto& controllerLayer = CheckedLayer(layer);
  const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
  if (playback.next < 0) return {};
  const auto& state = controllerLayer.states[static_cast<std::size_t>(playback.next)];
  return {state.hash, state.length, playback.nextTime, state.loop};
}

bool Animator::IsInTransition(int layer) const {
  CheckedLayer(layer);
  return _layers[static_cast<std::size_t>(layer)].next >= 0;
}

// With a length of 2 s, a state speed of 1 and an animator speed of 1.5, time advances by 0.75 per
// second. A speed parameter multiplies that further, so a value of 0 freezes the state. The
// controller guarantees a length above 0, so the division is sound.
float Animator::Rate(const AnimatorController::State& state) const {
  float speed = state.speed * _speed;
  if (state.speedParameter >= 0) speed *= _values[static_cast<std::size_t>(state.speedParameter)].f;
  return speed / state.length;
}

// Relies on the controller having matched each mode to its parameter's type, since only the field
// for that type carries the value. Equality tests work on ints and drop the threshold's fraction,
// so 2.5 compares as 2.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const auto& value = _values[static_cast<std::size_t>(condition.parameter)];
  const auto type = _controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type;
  const float number = type == Type::Int ? static_cast<float>(value.i) : value.f;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value.b;
    case AnimatorConditionMode::IfNot:
      return !value.b;
    case AnimatorConditionMode::Greater:
      return number > condition.threshold;
    case AnimatorConditionMode::Less:
      return number < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value.i == static_cast<int>(condition.threshold);
    case AnimatorConditionMode::NotEqual:
      return value.i != static_cast<int>(condition.threshold);
  }
  return false;
}

// Takes the first transition that qualifies, so their order in the layer is their priority.
// Advance calls it only when no blend is running, so a blend is not interrupted from here.
void Animator::TryTransitions(std::size_t layer) {
  LayerPlayback& playback = _layers[layer];
  for (const auto& t : _controller->Layers()[layer].transitions) {
    // A transition with a source needs that state to be current. An any-state one is skipped when
    // its destination is already playing, or a bool that stays true would restart the state again
    // and again.
    if (t.from >= 0 ? t.from != playback.state : t.to == playback.state) continue;
    // The time is not wrapped, so for a looping state an exit time of 0.9 is passed in the first
    // round and stays passed in later ones.
    if (t.hasExitTime && playback.time < t.exitTime) continue;
    // An empty condition list counts as met, which lets a transition fire on its exit time alone.
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const auto& c) { return Holds(c); }))
      continue;
    // Triggers are cleared only once all conditions hold, so one is not lost while another
    // condition still fails. Values are shared between layers: a trigger used by layer 0 is
    // already unset when layer 1 is tried in the same step.
    for (const auto& c : t.conditions)
      if (_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
        _values[static_cast<std::size_t>(c.parameter)].b = false;
    if (t.duration <= 0.f) {
      playback.state = t.to;
      playback.time = 0.f;
    } else {
      // The current state stays in place as the source of the blend until Advance completes it.
      // This branch also guarantees a blend duration above 0, by which LayerPose divides.
      playback.next = t.to;
      playback.nextTime = 0.f;
      playback.blendElapsed = 0.f;
      playback.blendDuration = t.duration;
    }
    return;
  }
}

void Animator::Advance(float deltaTime) {
  if (!_controller) return;
  const auto& layers = _controller->Layers();
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    LayerPlayback& playback = _layers[i];
    const auto& states = layers[i].states;
    playback.time += deltaTime * Rate(states[static_cast<std::size_t>(playback.state)]);
    if (playback.next >= 0) {
      playback.nextTime += deltaTime * Rate(states[static_cast<std::size_t>(playback.next)]);
      // Blends run in plain seconds, unaffected by playback speeds. With a duration of 0.25 and
      // steps of 0.1, the blend ends on the third step, at 0.3.
      playback.blendElapsed += deltaTime;
      if (playback.blendElapsed >= playback.blendDuration) {
        playback.state = playback.next;
        // The destination has been playing during the blend, so its time is carried over; starting
        // from 0 would make the motion jump.
        playback.time = playback.nextTime;
        playback.next = -1;
      }
    }
    // Comes after the blend check, so a layer whose blend has just ended can start another
    // transition in the same step.
    if (playback.next < 0) TryTransitions(i);
  }
  ApplyPose();
}

// Mixes source and destination by the elapsed share of the blend: 0.1 s into a 0.25 s blend gives
// 0.4. Advance ends completed blends before posing, which keeps the share below 1 there.
ProceduralMotion::Pose Animator::LayerPose(std::size_t layer) const {
  const LayerPlayback& playback = _layers[layer];
  const auto& states = _controller->Layers()[layer].states;
  const auto& current = states[static_cast<std::size_t>(playback.state)];
  auto pose = ProceduralMotion::Evaluate(current.motion, Phase(current, playback.time));
  if (playback.next < 0) return pose;
  const auto& next = states[static_cast<std::size_t>(playback.next)];
  return ProceduralMotion::Blend(
      pose, ProceduralMotion::Evaluate(next.motion, Phase(next, playback.nextTime)),
      playback.blendElapsed / playback.blendDuration);
}

// Records each part's present local pose as its rest pose, so it has to run before ApplyPose
// writes to the parts. A part that is not found stays null and is skipped when posing.
void Animator::Bind() {
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    SceneObject* part = FindDescendant(sceneObject(), ProceduralMotion::kPartNames[i]);
    _parts[i].object = part;
    if (part)
      _parts[i].rest = {part->transform().LocalPosition(), part->transform().LocalRotation()};
  }
  _bound = true;
}

void Animator::ApplyPose() {
  if (!_bound) Bind();
  ProceduralMotion::Pose pose{};
  // Each layer overrides the ones below it by its weight.
  for (std::size_t i = 0; i < _layers.size(); ++i)
    pose = ProceduralMotion::Blend(pose, LayerPose(i), _layers[i].weight);
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    SceneObject* part = _parts[i].object.Get();
    if (!part) continue;
    // Each write starts from the stored rest pose rather than the present transform, so offsets do
    // not pile up from frame to frame. The order of the rotation factors matters, as quaternion
    // products do not commute.
    part->transform().SetLocalPosition(_parts[i].rest.position + _held[i].position +
                                       pose[i].position);
    part->transform().SetLocalRotation(_parts[i].rest.rotation * _held[i].rotation *
                                       pose[i].rotation);
  }
}

void Animator::OnEnable() {
  // The first enable skips the restart, so parameters set or states played before it are kept.
  if (_wasDisabled) StartOver();
  Live().animators.push_back(this);
}

void Animator::OnDisable() {
  _wasDisabled = true;
  auto& list = Live().animators;
  // Fills the gap with the last element, which avoids shifting the rest and is fine because order
  // does not matter. The animator may be absent if Reset has emptied the list.
  if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
    *it = list.back();
    list.pop_back();
  }
}

}  // namespace engine
