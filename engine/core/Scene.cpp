/*
 * Owns the root objects and drives creation, Start and Update calls and teardown. New objects go
 * through MakeObject, which hands them to their owner's list and activates them, or holds them
 * back until EndLoad during a load. Destroy only queues; FlushDestroyed later runs the hooks and
 * frees the memory. The work queues hold weak references, so an entry whose target has gone is
 * skipped or dropped.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/DelayedCalls.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/HookFailures.h"
#include "engine/core/HookGuard.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Scene& Scene::Current() {
  static Scene scene;
  return scene;
}

void Scene::BeginLoad() { _loading = true; }

void Scene::EndLoad() {
  _loading = false;
  std::vector<Weak<SceneObject>> loaded = std::move(_loadedObjects);
  _loadedObjects.clear();
  // All flags are cleared before any activation, so a parent's walk takes its children along. With
  // A, B and then A's child C made in a load, the order is A, C, B, and C's own entry later finds
  // nothing to do.
  for (auto& w : loaded)
    if (SceneObject* o = w.Get()) o->_awaitingLoad = false;
  // Roots come before their children in creation order, so this walks parent first. A failing
  // hook does not stop the load: the rest is created and the first failure reaches the caller.
  detail::HookFailures failures;
  for (auto& w : loaded)
    if (SceneObject* o = w.Get()) o->RefreshActiveInHierarchy(failures);
  failures.Rethrow();
}

SceneObject& Scene::MakeObject(std::string name, SceneObject* parent, bool activeSelf) {
  std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), parent));
  SceneObject& ref = *object;
  // Set before the first refresh, so the root of a copy stays inactive while its recipe runs.
  ref._activeSelf = activeSelf;
  if (_loading) {
    ref._awaitingLoad = true;
    _loadedObjects.emplace_back(&ref);
  }
  Adopt(std::move(object), parent);
  ref.RefreshActiveInHierarchy();
  return ref;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  return MakeObject(std::move(name), parent, true);
}

// The recipe runs on an inactive root, so every field is set before any component is created.
SceneObject& Scene::Copy(const Template& source, SceneObject* parent) {
  SceneObject& root = MakeObject(source.Name(), parent, false);
  root._sourceTemplate = &source;
  try {
    source.Build(root);
  } catch (...) {
    Destroy(root);
    throw;
  }
  return root;
}

SceneObject& Scene::Instantiate(const Template& source, SceneObject* parent) {
  SceneObject& root = Copy(source, parent);
  root.transform().SetLocalPosition(source.InitialPlacement().position);
  root.transform().SetLocalRotation(source.InitialPlacement().rotation);
  // Activation comes last, so Awake and OnEnable see the final placement.
  root.SetActive(source.InitialPlacement().active);
  return root;
}

SceneObject& Scene::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                                SceneObject* parent) {
  SceneObject& root = Copy(source, parent);
  root.transform().SetPositionAndRotation(position, rotation);
  root.SetActive(source.InitialPlacement().active);
  return root;
}

void Scene::Destroy(SceneObject& object) {
  if (object._destroyPending) return;
  object._destroyPending = true;
  _destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  // A component can be queued twice; FlushDestroyed skips the second entry because its weak
  // reference no longer resolves.
  if (component._destroyed) return;
  _componentDestroyQueue.emplace_back(&component);
}

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : _roots)
    if (root->Name() == name) return root.get();
  return nullptr;
}

void Scene::QueueStart(Component& component) { _pendingStarts.emplace_back(&component); }

void Scene::RegisterEngineUpdate(Component& component) { _engineUpdates.emplace_back(&component); }

void Scene::RunPendingStarts() {
  // Components created by a Start are started in this pass too.
  for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i].Get();
    if (!c) continue;
    // Cleared even when Start is not run now, so that a component found inactive is queued again
    // at its next activation.
    c->_startQueued = false;
    if (c->_started || !c->IsActiveAndEnabled()) continue;
    // Set before the call, or a Start that switches its own object off and on would be queued a
    // second time.
    c->_started = true;
    detail::GuardedHook(*c, "Start", [c] { c->Start(); });
  }
  _pendingStarts.clear();
}

void Scene::RunEngineUpdates() {
  // Components registered during the pass get their first Update in a later one.
  const std::size_t count = _engineUpdates.size();
  bool anyGone = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _engineUpdates[i].Get();
    if (!c || c->_destroyed) {
      anyGone = true;
      continue;
    }
    if (c->_started && c->IsActiveAndEnabled())
      detail::GuardedHook(*c, "Update", [c] { c->Update(); });
  }
  if (anyGone)
    std::erase_if(_engineUpdates, [](const Weak<Component>& w) {
      const Component* c = w.Get();
      return !c || c->_destroyed;
    });
}

void Scene::DestroyNow(Component& c) {
  SceneObject& owner = *c._owner;
  // OnDisable, then OnDestroy, then the erase, which frees c; nothing may use c after it.
  detail::GuardedHook(c, "OnDisable", [&] { owner.DeactivateComponent(c); });
  owner.DestroyComponent(c);
  auto& list = owner._components;
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Scene::FlushDestroyed() {
  // Destroy hooks may destroy more; keep going until nothing is left.
  while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
    // Hooks push onto the member queues, so each round walks lists moved out of them.
    std::vector<Weak<Component>> components = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& w : components)
      if (Component* c = w.Get(); c && !c->_destroyed) DestroyNow(*c);
    std::vector<Weak<SceneObject>> objects = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& w : objects) {
      SceneObject* o = w.Get();
      if (!o) continue;  // went with a destroyed parent
      o->DestroyTree();
      std::unique_ptr<SceneObject> freed = Detach(*o);
    }
  }
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& object) {
  // Searches by the present _parent, so callers must detach before changing it.
  auto& list = object._parent ? object._parent->_children : _roots;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

// Only the owning list changes here; _parent must already be set to match.
void Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  (parent ? parent->_children : _roots).push_back(std::move(object));
}

void Scene::Clear() {
  _loading = false;
  _loadedObjects.clear();
  // Last made, first gone; hooks that make new roots meanwhile are torn down too.
  while (!_roots.empty()) {
    // Off the list before its hooks run, so a root they add is the next one taken.
    std::unique_ptr<SceneObject> root = std::move(_roots.back());
    _roots.pop_back();
    root->DestroyTree();
  }
  // Emptied last, since the hooks above may have added to these queues.
  _pendingStarts.clear();
  _engineUpdates.clear();
  _destroyQueue.clear();
  _componentDestroyQueue.clear();
}

}  // namespace engine
