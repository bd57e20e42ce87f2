/*
 * Hands out reusable copies of templates, keeping one GenericPool per template. A request goes
 * from InstantiateFromPool through TakeFromPool to ObtainElement, which reuses a waiting element
 * or makes a new copy. Pools are found by template when taking and by the element's PoolRef when
 * returning, so both lookups must be filled when a pool is made.
 */
#include "framework/pooling/GenericPooler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/pooling/PoolingExt.h"

void GenericPooler::AfterCreated() { PoolingExt::UseForExtensions(*this); }

IGenericPoolElement& GenericPooler::InstantiateFromPool(const engine::Template& source) {
  IGenericPoolElement& element = TakeFromPool(source);
  // Set first, so the element already counts as commissioned while its Commission runs.
  element.SetIsCommissioned(true);
  element.Commission();
  return element;
}

IGenericPoolElement& GenericPooler::TakeFromPool(const engine::Template& source) {
  GenericPool* pool = PoolFor(source);
  return ObtainElement(pool ? *pool : InstantiatePool(source));
}

IGenericPoolElement& GenericPooler::ObtainElement(GenericPool& pool) {
  // PoolFirst can still give nullptr when the waiting elements are all being destroyed; a new copy
  // is then made.
  if (pool.HasAvailableElements())
    if (IGenericPoolElement* element = pool.PoolFirst()) return *element;
  return EngineInstantiate(pool);
}

IGenericPoolElement& GenericPooler::EngineInstantiate(GenericPool& pool) {
  engine::SceneObject& copy = engine::Scene::Current().Instantiate(pool.Template());
  IGenericPoolElement& element = ElementOf(copy, pool.Template());
  // Before the hook, so that an override sees an element that already has its PoolRef.
  pool.AddToPool(element);
  OnEngineInstantiatePostProcess(element);
  return element;
}

GenericPool& GenericPooler::InstantiatePool(const engine::Template& source) {
  // Each pool is held by pointer, so the addresses stored in the two lookups stay valid when
  // _pools grows.
  GenericPool& pool = *_pools.emplace_back(std::make_unique<GenericPool>(source));
  _poolerLibrary.emplace(&source, &pool);
  _hashReference.emplace(pool.Id(), &pool);
  return pool;
}

void GenericPooler::SustainPool(const engine::Template& source, std::int32_t objCount,
                                glm::vec3 prewarmPos, bool autoPool) {
  GenericPool* pool = PoolFor(source);
  if (!pool) {
    InitializeObjects(source, objCount, prewarmPos, autoPool);
    return;
  }
  // Only waiting elements count, not those handed out. With 5 asked for, 3 waiting means 2 more
  // are made and 8 waiting means 3 are destroyed.
  const std::int32_t available = pool->AvailableElementsCount();
  if (available > objCount)
    pool->TrimTo(objCount);
  else if (available < objCount)
    InitializeObjects(source, objCount - available, prewarmPos, autoPool);
}

void GenericPooler::InitializeObjects(const engine::Template& source, std::int32_t objCount,
                                      glm::vec3 prewarmPos, bool isAuto) {
  GenericPool* found = PoolFor(source);
  const std::int32_t poolRef = (found ? *found : InstantiatePool(source)).Id();
  for (std::int32_t i = 0; i < objCount; ++i) {
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(source);
    // Deactivated and moved here because the pool's ReturnToPool does neither.
    copy.SetActive(false);
    copy.transform().SetPosition(prewarmPos);
    IGenericPoolElement& element = ElementOf(copy, source);
    element.SetIsCommissioned(false);
    element.SetUsesAutoPool(isAuto);
    // Must come before the return, which finds the pool by this id. The new element is in neither
    // list yet, so the pool simply adds it to the waiting ones.
    element.SetPoolRef(poolRef);
    PoolingExt::ReturnToPool(element);
  }
}

void GenericPooler::ReturnToPool(IGenericPoolElement& element) {
  // An unknown id, such as the default 0, leaves the element as it is and logs a warning.
  if (GenericPool* pool = PoolById(element.PoolRef())) {
    pool->ReturnToPool(element);
    return;
  }
  engine::Log::Warning(engine::ComponentName(*this) + "Cannot return " +
                           std::string(element.TypeName()) + " (" + element.sceneObject().Name() +
                           "): its PoolRef " + std::to_string(element.PoolRef()) +
                           " names no pool of this pooler",
                       &element);
}

void GenericPooler::RemoveFromPool(IGenericPoolElement& element) {
  // Unlike ReturnToPool, an unknown id is passed over silently.
  if (GenericPool* pool = PoolById(element.PoolRef())) pool->RemoveFromPool(element);
}

void GenericPooler::ForceDecommissionAll() {
  // By index: a Decommission may take from a template that has no pool yet.
  for (std::size_t i = 0; i < _pools.size(); ++i) _pools[i]->ForceDecommissionAll();
}

std::int32_t GenericPooler::GetTotalObjectCount(const engine::Template& source) const {
  const GenericPool* pool = PoolFor(source);
  return pool ? pool->GetTotalObjectCount() : 0;
}

GenericPool* GenericPooler::PoolFor(const engine::Template& source) const {
  auto it = _poolerLibrary.find(&source);
  return it == _poolerLibrary.end() ? nullptr : it->second;
}

GenericPool* GenericPooler::PoolById(std::int32_t id) const {
  auto it = _hashReference.find(id);
  return it == _hashReference.end() ? nullptr : it->second;
}

IGenericPoolElement& GenericPooler::ElementOf(engine::SceneObject& copy,
                                              const engine::Template& source) {
  // Inactive children are searched too, since the element may sit below the copy's root on an
  // object that is switched off.
  if (auto* element = copy.GetComponentInChildren<IGenericPoolElement>(/*includeInactive=*/true))
    return *element;
  // Destroyed before throwing, so a template without an element leaves no stray copy in the scene.
  // A pool already made for it stays registered, empty.
  engine::Destroy(copy);
  throw std::invalid_argument("GenericPooler:: Template \"" + source.Name() +
                              "\" makes copies without a pool element component");
}
