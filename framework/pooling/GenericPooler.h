#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "framework/pooling/GenericPool.h"
#include "framework/pooling/IGenericPoolElement.h"

// Scene component owning one pool per template. Game code reaches it through PoolingExt.
// Pools are made on first use and live as long as the component.
//
// The taking steps are virtual so that AutoPooler can adjust them; they work on the element
// contract, and PoolingExt::Pool<T> casts the result once at the end.
class GenericPooler : public engine::Component {
 public:
  // Creation hook: registers this component as PoolingExt's generic pooler (the last one
  // created wins).
  virtual void AfterCreated();

  // Takes an element of the template's pool, copying the template when nothing waits; the
  // element is commissioned before it is returned.
  virtual IGenericPoolElement& InstantiateFromPool(const engine::Template& source);
  // The same without commissioning.
  IGenericPoolElement& TakeFromPool(const engine::Template& source);
  virtual IGenericPoolElement& ObtainElement(GenericPool& pool);
  // A new copy of the pool's template (no parent, placed as the template says), owned by the
  // pool and handed out. Throws std::invalid_argument when the copy has no element component.
  virtual IGenericPoolElement& EngineInstantiate(GenericPool& pool);
  virtual void OnEngineInstantiatePostProcess(IGenericPoolElement& /*element*/) {}

  GenericPool& InstantiatePool(const engine::Template& source);

  // Makes the number of waiting copies objCount: copies are added, or surplus waiting copies
  // destroyed. Handed-out copies do not count. prewarmPos: world position of new copies.
  void SustainPool(const engine::Template& source, std::int32_t objCount, glm::vec3 prewarmPos,
                   bool autoPool);
  // Adds objCount inactive copies at prewarmPos to the template's pool, handed back through
  // PoolingExt::ReturnToPool. Nothing for objCount 0 or less.
  void InitializeObjects(const engine::Template& source, std::int32_t objCount,
                         glm::vec3 prewarmPos, bool isAuto);

  // Back to the pool its PoolRef names. An element that names no pool of this pooler is left
  // as it is, with a warning.
  void ReturnToPool(IGenericPoolElement& element);
  // Forgets an element being destroyed; one that names no pool of this pooler is ignored.
  virtual void RemoveFromPool(IGenericPoolElement& element);
  // Decommissions every handed-out element, pool by pool in creation order.
  void ForceDecommissionAll();
  // In use plus waiting; 0 for a template without a pool.
  std::int32_t GetTotalObjectCount(const engine::Template& source) const;

  // The template's pool (the pooler library), or nullptr.
  GenericPool* PoolFor(const engine::Template& source) const;
  // The pool with this id among this pooler's (the hash reference), or nullptr.
  GenericPool* PoolById(std::int32_t id) const;
  // Every pool, in creation order: the order the pooler library is walked in.
  const std::vector<std::unique_ptr<GenericPool>>& Pools() const { return _pools; }

 protected:
  void Awake() override { AfterCreated(); }

 private:
  static IGenericPoolElement& ElementOf(engine::SceneObject& copy, const engine::Template& source);

  std::vector<std::unique_ptr<GenericPool>> _pools;
  std::unordered_map<const engine::Template*, GenericPool*> _poolerLibrary;
  std::unordered_map<std::int32_t, GenericPool*> _hashReference;
};
