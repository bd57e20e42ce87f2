/*
 * Carries out activation, reparenting and teardown for one node of the scene tree. Outside
 * teardown, activation changes go through RefreshActiveInHierarchy, which compares the wanted
 * state with _activeInHierarchy and starts a recursive walk only when they differ. Each
 * component's _awake, _enableHooked and _destroyed flags change before the matching hook runs, so
 * a nested walk finds that hook already accounted for. Teardown makes three passes over the
 * subtree: mark, disable, destroy.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/DelayedCalls.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/HookFailures.h"
#include "engine/core/HookGuard.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Marks a walk over an object's children for as long as it runs.
struct ChildWalk {
  // A counter rather than a flag, because walks nest: if a child's OnEnable deactivates the
  // parent, the count goes 1, 2, then back to 1, and the outer walk is still protected.
  explicit ChildWalk(int& walks) : count(walks) { ++count; }
  ~ChildWalk() { --count; }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;
  int& count;
};

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : Object(std::move(name)), _scene(scene), _transform(*this), _parent(parent) {}

SceneObject::~SceneObject() {
  // Cleared by hand because members die in reverse order of declaration, which would free the
  // components before the children.
  _children.clear();
  _components.clear();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::out_of_range("SceneObject:: (" + Name() + ") layer " + std::to_string(layer) +
                            " is outside 0 to 31");
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Under an inactive parent only this flag changes; hooks wait until the parent becomes active.
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : _children)
    if (child->Name() == name) return child.get();
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (_parent && _parent->_childWalks > 0)
    throw std::logic_error("SceneObject:: (" + Name() + ") cannot leave '" + _parent->Name() +
                           "' while its children are being activated, deactivated or "
                           "destroyed (the walk would skip a sibling); move it from Start or "
                           "a delayed call (Invoke) instead");
  if (_destroyed || (parent && parent->_destroyed))
    throw std::logic_error("SceneObject:: (" + Name() + ") cannot move " +
                           (_destroyed
                                ? std::string("while it is being destroyed")
                                : "under '" + parent->Name() + "', which is being destroyed"));
  // The search starts at the new parent itself, so parenting an object to itself is caught on the
  // first step.
  for (const SceneObject* p = parent; p; p = p->_parent)
    if (p == this)
      throw std::invalid_argument("SceneObject:: (" + Name() +
                                  ") cannot become a child of itself or of its descendant '" +
                                  parent->Name() + "'");
  // The world pose is read before the move, since it depends on the old parent.
  const glm::vec3 position = _transform.Position();
  const glm::quat rotation = _transform.Rotation();
  const glm::vec3 scale = _transform.LossyScale();
  std::unique_ptr<SceneObject> self = _scene.Detach(*this);
  _parent = parent;
  _scene.Adopt(std::move(self), parent);
  _transform.Changed();
  if (worldPositionStays) {
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1.f);
    // An axis where the parent's scale is 0 cannot be divided out, so it counts as 1. Otherwise a
    // world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] == 0.f) parentScale[i] = 1.f;
    _transform.SetLocalScale(scale / parentScale);
  }
  RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::TypeId type) {
  Component& c = *component;
  c._owner = this;
  c._typeId = type;
  _components.push_back(std::move(component));
  if (_activeInHierarchy) ActivateComponent(c);
}

void SceneObject::RefreshActiveInHierarchy() {
  detail::HookFailures failures;
  RefreshActiveInHierarchy(failures);
  failures.Rethrow();
}

void SceneObject::RefreshActiveInHierarchy(detail::HookFailures& failures) {
  const bool should =
      !_destroyed && !_awaitingLoad && _activeSelf && (!_parent || _parent->_activeInHierarchy);
  if (should == _activeInHierarchy) return;
  if (should) {
    OnBecameActive(failures);
  } else {
    OnBecameInactive(failures);
  }
}

// Hooks may add components and children (appended, so reached by the walk) or deactivate
// this object again (the walk stops).
void SceneObject::OnBecameActive(detail::HookFailures& failures) {
  // Set before the walk because children read it to decide their own state, and Attach reads it to
  // activate a component added by a hook at once. The loop then reaches that component again, and
  // _enableHooked stops a second OnEnable.
  _activeInHierarchy = true;
  for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i)
    ActivateComponent(*_components[i], failures);
  const ChildWalk walk(_childWalks);
  for (std::size_t i = 0; i < _children.size() && _activeInHierarchy; ++i)
    _children[i]->RefreshActiveInHierarchy(failures);
}

void SceneObject::OnBecameInactive(detail::HookFailures& failures) {
  _activeInHierarchy = false;
  {
    const ChildWalk walk(_childWalks);
    for (std::size_t i = _children.size(); i-- > 0;)
      if (i < _children.size()) _children[i]->RefreshActiveInHierarchy(failures);
  }
  // The index is checked again because a hook may shrink the list: if 3 entries drop to 1 while i
  // is 2, i = 1 is skipped and i = 0 still runs.
  for (std::size_t i = _components.size(); i-- > 0;) {
    if (i >= _components.size()) continue;
    Component& c = *_components[i];
    failures.Run(c, "OnDisable", [&] { DeactivateComponent(c); });
  }
}

void SceneObject::ActivateComponent(Component& c) {
  detail::HookFailures failures;
  ActivateComponent(c, failures);
  failures.Rethrow();
}

void SceneObject::ActivateComponent(Component& c, detail::HookFailures& failures) {
  if (c._destroyed) return;
  if (!c._awake) {
    // Stays set even if Awake throws, so Awake is not retried and DestroyComponent still calls
    // OnDestroy.
    c._awake = true;
    if (c.TakesEngineUpdate()) _scene.RegisterEngineUpdate(c);
    // A component whose creation failed is switched off rather than enabled half made.
    failures.Run(c, "Awake", [&c] {
      try {
        c.Awake();
      } catch (...) {
        c._enabled = false;
        throw;
      }
    });
    // Awake may have deactivated this object; OnEnable then waits for the next activation.
    if (!_activeInHierarchy) return;
  }
  if (!c._enabled || c._enableHooked) return;
  c._enableHooked = true;
  // Queued before OnEnable, so Starts keep the order of creation and a failing OnEnable
  // still leaves an enabled component that starts.
  if (!c._started && !c._startQueued) {
    c._startQueued = true;
    _scene.QueueStart(c);
  }
  failures.Run(c, "OnEnable", [&c] { c.OnEnable(); });
}

void SceneObject::DeactivateComponent(Component& c) {
  // Comes before the _enableHooked check, so routines also end for a component that was never
  // enabled.
  RoutineScheduler::Instance().StopAllOf(c);
  if (!c._enableHooked) return;
  c._enableHooked = false;
  c.OnDisable();
}

void SceneObject::MarkDestroyed() {
  // The whole subtree is marked before any teardown hook runs, so no hook can reactivate part of
  // it or reparent it.
  _destroyed = true;
  for (auto& child : _children) child->MarkDestroyed();
}

void SceneObject::DestroyTree() {
  MarkDestroyed();
  DeactivateDying();
  RunDestroyHooks();
}

// Like OnBecameInactive, but a failing OnDisable does not stop the teardown.
void SceneObject::DeactivateDying() {
  // Stopping here misses nothing, as the descendants of an inactive object are inactive too.
  if (!_activeInHierarchy) return;
  _activeInHierarchy = false;
  {
    const ChildWalk walk(_childWalks);
    for (std::size_t i = _children.size(); i-- > 0;)
      if (i < _children.size()) _children[i]->DeactivateDying();
  }
  for (std::size_t i = _components.size(); i-- > 0;) {
    if (i >= _components.size()) continue;
    Component& c = *_components[i];
    detail::GuardedHook(c, "OnDisable", [&] { DeactivateComponent(c); });
  }
}

void SceneObject::RunDestroyHooks() {
  {
    const ChildWalk walk(_childWalks);
    for (std::size_t i = _children.size(); i-- > 0;)
      if (i < _children.size()) _children[i]->RunDestroyHooks();
  }
  for (std::size_t i = _components.size(); i-- > 0;)
    if (i < _components.size()) DestroyComponent(*_components[i]);
}

void SceneObject::DestroyComponent(Component& c) {
  if (c._destroyed) return;
  c._destroyed = true;
  RoutineScheduler::Instance().StopAllOf(c);
  if (c._awake) detail::GuardedHook(c, "OnDestroy", [&] { c.OnDestroy(); });
  // A token fires even if it was never created: its subscriptions end too.
  if (auto* token = dynamic_cast<DestroyNotifier*>(&c)) token->Fire();
  // Last, so delayed calls made by OnDestroy are cancelled as well.
  DelayedCalls::Instance().CancelAll(c);
}

}  // namespace engine
