#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Template.h"
#include "framework/pooling/AutoPooler.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/IGenericPoolElement.h"

class PoolingPreWarmer;

// The process-wide way into the pools: the registered generic pooler, auto pooler and
// pre-warmer. A later registration replaces an earlier one; nothing unregisters. Operations
// that need a pooler throw std::logic_error when it is missing or destroyed, except the
// teardown forms TryReturnToPool and RemoveFromPool, which then do nothing.
class PoolingExt {
 public:
  PoolingExt() = delete;

  // Read by the per-frame pre-warmer; false unless someone sets it.
  static bool ShouldPreloadOverTime();
  static void SetShouldPreloadOverTime(bool preload);

  // The registered component, or nullptr when none is registered or it was destroyed.
  static ::AutoPooler* AutoPooler();
  static ::GenericPooler* GenericPooler();
  static PoolingPreWarmer* PoolPreWarmer();

  // A commissioned element of the template's pool in the generic pooler. T is the element's
  // component type; asking a pool for another type throws std::logic_error.
  template <class T>
  static T& Pool(const engine::Template& source) {
    return RequireGenericPooler().InstantiateFromPool(source).template As<T>();
  }
  // The same on the auto pooler.
  template <class T>
  static T& AutoPool(const engine::Template& source) {
    return RequireAutoPooler().InstantiateFromPool(source).template As<T>();
  }

  // Hands the element back to the pooler its UsesAutoPool names.
  static void ReturnToPool(IGenericPoolElement& element);
  // The same; nothing when that pooler is missing or destroyed.
  static void TryReturnToPool(IGenericPoolElement& element);
  // Forgets an element being destroyed; nothing when its pooler is missing or destroyed.
  static void RemoveFromPool(IGenericPoolElement& element);
  // Every handed-out element of the generic pooler, then of the auto pooler, decommissions.
  static void ForceDecommissionAll();
  // Before `root` is destroyed: every handed-out element below it (not on root itself)
  // decommissions and moves to the top of the scene, so its pool keeps it for the next taker
  // instead of losing it with the hierarchy and copying a new one.
  static void DecommissionBelow(engine::SceneObject& root);

  // Keeps objCount copies waiting; preWarmPos is the world position new copies wait at.
  static void SustainPool(const engine::Template& source, std::int32_t objCount,
                          glm::vec3 preWarmPos);
  static void SustainAutoPool(const engine::Template& source, std::int32_t objCount,
                              glm::vec3 preWarmPos);

  // Pre-warm entries handed to the registered pre-warmer.
  static void AddEntryGeneric(const engine::Template& source, std::int32_t objCount);
  static void AddEntryAuto(const engine::Template& source, std::int32_t objCount);

  static void UseForExtensions(::GenericPooler& pooler);
  static void UseForExtensions(::AutoPooler& pooler);
  static void UseForExtensions(PoolingPreWarmer& preWarmer);

  // Test and host reset only.
  static void Reset();

 private:
  static ::GenericPooler& RequireGenericPooler();
  static ::AutoPooler& RequireAutoPooler();
  static PoolingPreWarmer& RequirePreWarmer();
  // The pooler that UsesAutoPool names, or nullptr.
  static ::GenericPooler* PoolerOf(const IGenericPoolElement& element);
};
