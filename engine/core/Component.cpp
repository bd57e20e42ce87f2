/*
 * Guards a component's on/off state and passes its delayed calls and routines on to the shared
 * DelayedCalls and RoutineScheduler, handing itself over as owner so its entries can be found
 * again. A destroyed component gets neither, and starting a routine also needs an object that is
 * active in the hierarchy.
 */
#include "engine/core/Component.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/DelayedCalls.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is already stored at this point, so toggling under an inactive object is remembered
  // although no hook runs here.
  if (!_owner || !_owner->ActiveInHierarchy() || _destroyed) return;
  if (enabled) {
    _owner->ActivateComponent(*this);
  } else if (_enableHooked) {
    // Cleared before the hook runs, so code in OnDisable that toggles the component again cannot
    // get a second OnDisable for the same OnEnable.
    _enableHooked = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && !_destroyed && _owner && _owner->ActiveInHierarchy();
}

std::string_view Component::TypeName() const {
  // The returned view points into this map; its strings stay in place when the map grows, so
  // earlier views remain valid.
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_index type(typeid(*this));
  auto it = names.find(type);
  if (it == names.end()) it = names.emplace(type, ShortTypeName(typeid(*this))).first;
  return it->second;
}

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
  if (_destroyed) return;
  // The delay becomes an absolute game time: 0.5 asked for at 12.0 is due at 12.5.
  DelayedCalls::Instance().Add(*this, name, Time::GameTime() + delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  DelayedCalls::Instance().Cancel(*this, name);
}
void Component::CancelInvoke() { DelayedCalls::Instance().CancelAll(*this); }

bool Component::IsInvoking(std::string_view name) const {
  return DelayedCalls::Instance().IsPending(*this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_destroyed || !_owner || !_owner->ActiveInHierarchy()) {
    Log::Error(std::string(TypeName()) +
                   ":: A routine cannot start while the object is inactive or destroyed; start "
                   "it from OnEnable or later",
               this);
    return {};
  }
  return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  RoutineScheduler::Instance().Stop(handle, *this);
}
void Component::StopAllRoutines() { RoutineScheduler::Instance().StopAllOf(*this); }

DestroyNotifier& Component::LifetimeToken(DestroyNotifier*& token) const {
  // `token` refers to the caller's own pointer, so a notifier found here spares the next call the
  // lookup.
  if (!token) token = GetComponent<DestroyNotifier>();
  if (!token)
    throw std::logic_error(ComponentName(*this) +
                           "the lifetime token _ltt is not set and its object has no "
                           "DestroyNotifier; add one");
  return *token;
}

std::string ComponentName(const Component& component) {
  return std::string(component.TypeName()) + ":: (" + component.sceneObject().Name() + ") ";
}

}  // namespace engine
