#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class DestroyNotifier;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks below in the order the
// SceneObject comment lays out. Hooks called from a game call (AddComponent, SetActive,
// SetEnabled, SetParent, Instantiate) let the first exception reach that caller once the
// hierarchy walk is over, the walk's other hooks having run; hooks the frame loop calls by
// itself (Start, Update, routines, delayed calls) have exceptions logged with the component
// as context, and the frame goes on. A component whose Awake throws is switched off
// (Enabled() false): it gets no OnEnable or Start until it is switched on again.
class Component : public Object {
 public:
  SceneObject& sceneObject() const { return *_owner; }
  Transform& transform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return _awake; }

  // The component's type name without namespaces, for log lines ("PlayerBody").
  std::string_view TypeName() const;

  template <class T>
  T* GetComponent() const;

  // One id per component type, so lookups compare an address before any dynamic_cast (which
  // may compare type names as strings).
  using TypeId = const void*;
  template <class T>
  static TypeId TypeIdOf() {
    return &kTypeTag<std::remove_cv_t<T>>;
  }
  // The id of the type this component was made as.
  TypeId ConcreteTypeId() const { return _typeId; }

  // Delayed call of one of this component's operations, by name: `call` runs once, in the
  // frame phase of the first frame whose game time reaches now + delaySeconds. It ends when
  // the component is destroyed or the name is cancelled.
  void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();  // all of this component's
  bool IsInvoking(std::string_view name) const;

  // Runs `routine` at once up to its first wait; it belongs to this component and ends when
  // the component's object is deactivated or destroyed. Starting one on a component that is
  // not active in the hierarchy or already destroyed is refused with an error line.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);  // one this component started (asserted)
  void StopAllRoutines();

  // The lifetime token a subscribing component registers its subscriptions with: `token` when
  // the content set it, else (kept in `token` from then on) the one on this component's own
  // object; std::logic_error naming this component when there is neither.
  DestroyNotifier& LifetimeToken(DestroyNotifier*& token) const;

 protected:
  Component() : Object("") {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The engine's own per-frame call, taken only by components that answer true below (the
  // game drives its per-frame work through its update systems instead).
  virtual bool TakesEngineUpdate() const { return false; }
  virtual void Update() {}

 private:
  friend class SceneObject;
  friend class Scene;

  template <class T>
  static constexpr char kTypeTag = 0;

  SceneObject* _owner = nullptr;
  TypeId _typeId = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _enableHooked = false;  // OnEnable ran and OnDisable has not
  bool _started = false;
  bool _startQueued = false;
  bool _destroyed = false;
};

// The prefix of the lines a component logs or throws: its type name, ":: (", its object's name,
// ") ", as in "PlayerProfile:: (Profile) Failed to save".
std::string ComponentName(const Component& component);

}  // namespace engine

// SceneObject completes this header (and defines GetComponent).
#include "engine/core/SceneObject.h"
