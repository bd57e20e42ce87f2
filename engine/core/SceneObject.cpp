#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/DelayedCalls.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/HookGuard.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : Object(std::move(name)), _scene(scene), _transform(*this), _parent(parent) {}

SceneObject::~SceneObject() {
  _children.clear();
  _components.clear();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::out_of_range("SceneObject '" + Name() + "': layer " + std::to_string(layer) +
                            " is outside 0 to 31");
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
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
  for (const SceneObject* p = parent; p; p = p->_parent)
    if (p == this)
      throw std::invalid_argument("SceneObject '" + Name() +
                                  "': cannot become a child of itself or of its descendant '" +
                                  parent->Name() + "'");
  const glm::vec3 position = _transform.Position();
  const glm::quat rotation = _transform.Rotation();
  const glm::vec3 scale = _transform.LossyScale();
  std::unique_ptr<SceneObject> self = _scene.Detach(*this);
  _parent = parent;
  _scene.Adopt(std::move(self), parent);
  if (worldPositionStays) {
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1.f);
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] == 0.f) parentScale[i] = 1.f;
    _transform.SetLocalScale(scale / parentScale);
  }
  RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c._owner = this;
  _components.push_back(std::move(component));
  if (_activeInHierarchy) ActivateComponent(c);
}

void SceneObject::RefreshActiveInHierarchy() {
  const bool should =
      !_destroyed && !_awaitingLoad && _activeSelf && (!_parent || _parent->_activeInHierarchy);
  if (should == _activeInHierarchy) return;
  if (should) {
    OnBecameActive();
  } else {
    OnBecameInactive();
  }
}

// Hooks may add components and children (appended, so reached by the walk) or deactivate
// this object again (the walk stops).
void SceneObject::OnBecameActive() {
  _activeInHierarchy = true;
  for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i)
    ActivateComponent(*_components[i]);
  for (std::size_t i = 0; i < _children.size() && _activeInHierarchy; ++i)
    _children[i]->RefreshActiveInHierarchy();
}

void SceneObject::OnBecameInactive() {
  _activeInHierarchy = false;
  for (std::size_t i = _children.size(); i-- > 0;)
    if (i < _children.size()) _children[i]->RefreshActiveInHierarchy();
  for (std::size_t i = _components.size(); i-- > 0;)
    if (i < _components.size()) DeactivateComponent(*_components[i]);
}

void SceneObject::ActivateComponent(Component& c) {
  if (c._destroyed) return;
  if (!c._awake) {
    c._awake = true;
    if (c.TakesEngineUpdate()) _scene.RegisterEngineUpdate(c);
    c.Awake();
    if (!_activeInHierarchy) return;
  }
  if (!c._enabled) return;
  if (!c._enableHooked) {
    c._enableHooked = true;
    c.OnEnable();
  }
  if (!c._started && !c._startQueued) {
    c._startQueued = true;
    _scene.QueueStart(c);
  }
}

void SceneObject::DeactivateComponent(Component& c) {
  RoutineScheduler::Instance().StopAllOf(c);
  if (!c._enableHooked) return;
  c._enableHooked = false;
  c.OnDisable();
}

void SceneObject::MarkDestroyed() {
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
  if (!_activeInHierarchy) return;
  _activeInHierarchy = false;
  for (std::size_t i = _children.size(); i-- > 0;)
    if (i < _children.size()) _children[i]->DeactivateDying();
  for (std::size_t i = _components.size(); i-- > 0;) {
    if (i >= _components.size()) continue;
    Component& c = *_components[i];
    detail::GuardedHook(c, "OnDisable", [&] { DeactivateComponent(c); });
  }
}

void SceneObject::RunDestroyHooks() {
  for (std::size_t i = _children.size(); i-- > 0;)
    if (i < _children.size()) _children[i]->RunDestroyHooks();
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
  DelayedCalls::Instance().CancelAll(c);
}

}  // namespace engine
