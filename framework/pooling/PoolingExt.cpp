/*
 * Keeps one process-wide record of weak references to the registered poolers and pre-warmer, and
 * forwards the static calls to them. Calls that cannot do without their component go through a
 * Require function, which throws when the reference yields nothing; the teardown calls go through
 * PoolerOf and stop quietly instead. On the way back an element's UsesAutoPool flag alone picks
 * the pooler, so it has to match the pooler that owns the element.
 */
#include "framework/pooling/PoolingExt.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/StaticService.h"
#include "engine/core/Weak.h"
#include "framework/pooling/PoolingPreWarmer.h"
#include "framework/services/FrameworkServices.h"

namespace {

// The references are weak, so a component destroyed with its scene reads as nullptr here instead
// of dangling, and nothing has to unregister.
struct PoolingState {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("PoolingExt");
  bool shouldPreloadOverTime = false;
  engine::Weak<AutoPooler> autoPooler;
  engine::Weak<GenericPooler> genericPooler;
  engine::Weak<PoolingPreWarmer> poolPreWarmer;

  void Reset() { PoolingExt::Reset(); }
};

PoolingState& State() { return engine::StaticService<PoolingState>::Get(); }

// Being noreturn lets each Require function end in this call without a reference to return.
[[noreturn]] void ThrowMissing(const char* what) {
  throw std::logic_error(std::string("PoolingExt:: No live ") + what +
                         " is registered; the scene must carry one");
}

}  // namespace

bool PoolingExt::ShouldPreloadOverTime() { return State().shouldPreloadOverTime; }
void PoolingExt::SetShouldPreloadOverTime(bool preload) { State().shouldPreloadOverTime = preload; }

::AutoPooler* PoolingExt::AutoPooler() { return State().autoPooler.Get(); }
::GenericPooler* PoolingExt::GenericPooler() { return State().genericPooler.Get(); }
PoolingPreWarmer* PoolingExt::PoolPreWarmer() { return State().poolPreWarmer.Get(); }

void PoolingExt::ReturnToPool(IGenericPoolElement& element) {
  (element.UsesAutoPool() ? RequireAutoPooler() : RequireGenericPooler()).ReturnToPool(element);
}

void PoolingExt::TryReturnToPool(IGenericPoolElement& element) {
  if (::GenericPooler* pooler = PoolerOf(element)) pooler->ReturnToPool(element);
}

void PoolingExt::RemoveFromPool(IGenericPoolElement& element) {
  if (::GenericPooler* pooler = PoolerOf(element)) pooler->RemoveFromPool(element);
}

void PoolingExt::ForceDecommissionAll() {
  // Both looked up first, so a missing one fails before anything changed.
  ::GenericPooler& generic = RequireGenericPooler();
  ::AutoPooler& automatic = RequireAutoPooler();
  generic.ForceDecommissionAll();
  automatic.ForceDecommissionAll();
}

void PoolingExt::DecommissionBelow(engine::SceneObject& root) {
  // Gathered in full before the first change, because SetParent below alters the very hierarchy
  // being walked.
  std::vector<IGenericPoolElement*> elements;
  for (int i = 0; i < root.ChildCount(); ++i)
    root.Child(i).GetComponentsInChildren(elements, /*includeInactive=*/true);
  for (IGenericPoolElement* element : elements) {
    // Waiting copies are skipped: they stay below root and are destroyed with it.
    if (!element->IsCommissioned()) continue;
    element->Decommission();
    // Without this the element, though retired, would still be destroyed along with root.
    element->transform().SetParent(nullptr, /*worldPositionStays=*/false);
  }
}

void PoolingExt::SustainPool(const engine::Template& source, std::int32_t objCount,
                             glm::vec3 preWarmPos) {
  RequireGenericPooler().SustainPool(source, objCount, preWarmPos, /*autoPool=*/false);
}

void PoolingExt::SustainAutoPool(const engine::Template& source, std::int32_t objCount,
                                 glm::vec3 preWarmPos) {
  RequireAutoPooler().SustainPool(source, objCount, preWarmPos, /*autoPool=*/true);
}

void PoolingExt::AddEntryGeneric(const engine::Template& source, std::int32_t objCount) {
  // The entry holds the template's address and the pre-warmer keeps the entry, so source must
  // outlive it.
  RequirePreWarmer().AddPrewarmEntry(PoolData{&source, objCount, PoolType::GenericPooler});
}

void PoolingExt::AddEntryAuto(const engine::Template& source, std::int32_t objCount) {
  RequirePreWarmer().AddPrewarmEntry(PoolData{&source, objCount, PoolType::AutoPooler});
}

void PoolingExt::UseForExtensions(::GenericPooler& pooler) { State().genericPooler = &pooler; }
void PoolingExt::UseForExtensions(::AutoPooler& pooler) { State().autoPooler = &pooler; }
void PoolingExt::UseForExtensions(PoolingPreWarmer& preWarmer) {
  State().poolPreWarmer = &preWarmer;
}

// Assigning a fresh state drops the flag and the references together, so a field added to
// PoolingState is covered too. The components themselves are not touched.
void PoolingExt::Reset() { State() = PoolingState{}; }

::GenericPooler& PoolingExt::RequireGenericPooler() {
  if (::GenericPooler* pooler = GenericPooler()) return *pooler;
  ThrowMissing("GenericPooler");
}

::AutoPooler& PoolingExt::RequireAutoPooler() {
  if (::AutoPooler* pooler = AutoPooler()) return *pooler;
  ThrowMissing("AutoPooler");
}

PoolingPreWarmer& PoolingExt::RequirePreWarmer() {
  if (PoolingPreWarmer* preWarmer = PoolPreWarmer()) return *preWarmer;
  ThrowMissing("PoolingPreWarmer");
}

::GenericPooler* PoolingExt::PoolerOf(const IGenericPoolElement& element) {
  // An element no pool has taken still has the flag at false and so resolves to the generic
  // pooler, whose RemoveFromPool ignores it.
  return element.UsesAutoPool() ? static_cast<::GenericPooler*>(AutoPooler()) : GenericPooler();
}
