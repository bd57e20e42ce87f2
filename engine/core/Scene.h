#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Weak.h"

namespace engine {

// The one scene of the process: owns its root objects, queues Start calls and deferred
// destruction, and serves the engine's per-component frame calls.
class Scene {
 public:
  static Scene& Current();

  // Composition: objects created between BeginLoad and EndLoad are created (Awake, OnEnable)
  // when EndLoad runs, in the order they were made, as when a scene file loads.
  void BeginLoad();
  void EndLoad();
  bool IsLoading() const { return _loading; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

  // Copies a template. The copy's root is named after the template and placed as it says,
  // unless a position and rotation are given; parent nullptr makes it a root of the scene.
  SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                           SceneObject* parent = nullptr);

  // Deferred to the end of the frame's updates. Destroying twice is harmless.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  // First component of type T in the scene (roots in order, depth first), or nullptr.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : _roots)
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  SceneObject* FindRoot(std::string_view name) const;

  // Frame loop only.
  void RunPendingStarts();
  void RunEngineUpdates();
  void FlushDestroyed();

  // Destroys everything at once (teardown between tests and runs).
  void Clear();

 private:
  friend class SceneObject;
  friend class Component;

  SceneObject& MakeObject(std::string name, SceneObject* parent, bool activeSelf);
  SceneObject& Copy(const Template& source, SceneObject* parent);
  void DestroyNow(Component& component);
  void QueueStart(Component& component);
  void RegisterEngineUpdate(Component& component);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  void Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);

  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<Weak<Component>> _pendingStarts;
  std::vector<Weak<Component>> _engineUpdates;
  std::vector<Weak<SceneObject>> _destroyQueue;
  std::vector<Weak<Component>> _componentDestroyQueue;
  std::vector<Weak<SceneObject>> _loadedObjects;  // made during a load, in order
  bool _loading = false;
};

// Shorthands on the current scene.
inline SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr) {
  return Scene::Current().Instantiate(source, parent);
}
inline void Destroy(SceneObject& object) { Scene::Current().Destroy(object); }
inline void Destroy(Component& component) { Scene::Current().Destroy(component); }

}  // namespace engine
