#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Template;

namespace detail {
class HookFailures;
}

// A node of the scene: name, layer, activation, a transform, the components it owns and the
// child objects it owns. Created through Scene::CreateObject or by copying a template; freed
// by the scene at the end of the frame in which it was destroyed.
//
// Lifecycle order, in one place:
//  - becoming active in the hierarchy walks parent first, then children in order; on each
//    object, component by component: Awake the first time, then OnEnable if enabled; Start
//    runs before the component's first frame, in the order the components were awoken;
//  - becoming inactive walks children first (last child first), then the object: OnDisable
//    of each enabled component, last component first; its routines end;
//  - destruction does the same as becoming inactive, then, children first and last component
//    first, each component's OnDestroy, its lifetime token and the end of its delayed calls.
// A walk always finishes: when a hook throws, the walk's other hooks still run and the first
// failure reaches the caller afterwards (later ones are logged). While an object's children
// are being walked, none of them may move out of it (see SetParent).
class SceneObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  ~SceneObject() override;

  Scene& scene() const { return _scene; }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  int Layer() const { return _layer; }
  void SetLayer(int layer);  // 0 to 31

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // True from Destroy until the object is freed at the end of the frame.
  bool IsDestroyPending() const { return _destroyPending; }

  // The template this object was copied from, for roots of copies; nullptr otherwise.
  const Template* SourceTemplate() const { return _sourceTemplate; }

  // Adds a component constructed from args. On an object active in the hierarchy (outside a
  // scene load) it is created at once: Awake, then OnEnable; otherwise at first activation.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), Component::TypeIdOf<T>());
    return ref;
  }

  // First component of type T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (T* found = Match<T>(*c)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
      if (T* found = Match<T>(*c)) out.push_back(found);
  }
  // Depth first, this object included; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  SceneObject* Parent() const { return _parent; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  SceneObject* FindChild(std::string_view name) const;  // direct children only

  // Moves this object under another parent (nullptr: a root of the scene). Refused with
  // std::logic_error from a hook of a walk over its present parent's children (its own or a
  // sibling's OnEnable, OnDisable, OnDestroy): the walk would skip a sibling. Move it from
  // Start or a delayed call instead. Also refused for an object being destroyed or under one.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);

 private:
  friend class Scene;
  friend class Component;

  SceneObject(Scene& scene, std::string name, SceneObject* parent);

  // The component as a T (or a type derived from T), or nullptr: the type id settles exact
  // matches and every final type; only other base classes and interfaces need a dynamic_cast.
  template <class T>
  static T* Match(Component& component) {
    if constexpr (std::derived_from<T, Component>) {
      if (component._typeId == Component::TypeIdOf<T>()) return static_cast<T*>(&component);
      if constexpr (std::is_final_v<T>) return nullptr;
    }
    return dynamic_cast<T*>(&component);
  }

  void Attach(std::unique_ptr<Component> component, Component::TypeId type);
  void RefreshActiveInHierarchy();  // throws the walk's first failure
  void RefreshActiveInHierarchy(detail::HookFailures& failures);
  void OnBecameActive(detail::HookFailures& failures);
  void OnBecameInactive(detail::HookFailures& failures);
  void ActivateComponent(Component& component);  // throws the first failure of its hooks
  void ActivateComponent(Component& component, detail::HookFailures& failures);
  void DeactivateComponent(Component& component);
  void DestroyTree();    // the teardown of a destroyed object: deactivation, then hooks
  void MarkDestroyed();  // this object and every descendant
  void DeactivateDying();
  void RunDestroyHooks();  // children first, then DestroyComponent, last component first
  // The end of one component: routines, OnDestroy if it was created, its lifetime token,
  // its delayed calls.
  void DestroyComponent(Component& component);

  Scene& _scene;
  Transform _transform;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  const Template* _sourceTemplate = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyPending = false;
  bool _destroyed = false;     // being torn down: never active again
  bool _awaitingLoad = false;  // made during a scene load: created when the load ends
  int _childWalks = 0;         // walks over _children in progress: none may leave meanwhile
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
  return _owner->GetComponent<T>();
}
