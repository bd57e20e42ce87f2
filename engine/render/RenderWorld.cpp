/*
 * Keeps four lists of raw pointers in one shared state, one list per kind of component. Nothing
 * here owns or checks the components, so each must be removed before it is destroyed. The getters
 * return the live vectors: an Add or Remove during a walk can invalidate its iterators or move an
 * entry past it.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

struct Lists {
  static constexpr ServiceKey kService = kEngineServices.Key("RenderWorld");
  std::vector<MeshRenderer*> renderers;
  std::vector<TextLabel*> labels;
  std::vector<ParticleSystem*> particles;
  std::vector<TrailRenderer*> trails;
  void Reset() { *this = Lists{}; }
};

Lists& State() { return StaticService<Lists>::Get(); }

// Finds the item by a linear search, then fills its place with the last entry instead of shifting
// the rest: removing B from A, B, C, D leaves A, D, C. An item that is not listed changes nothing,
// as after a Reset. Only the first match goes, so a component added twice needs two removals.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) {
    *it = list.back();
    list.pop_back();
  }
}

}  // namespace

const std::vector<MeshRenderer*>& RenderWorld::MeshRenderers() { return State().renderers; }
const std::vector<TextLabel*>& RenderWorld::TextLabels() { return State().labels; }
const std::vector<ParticleSystem*>& RenderWorld::ParticleSystems() { return State().particles; }
const std::vector<TrailRenderer*>& RenderWorld::Trails() { return State().trails; }

void RenderWorld::Add(MeshRenderer& renderer) { State().renderers.push_back(&renderer); }
void RenderWorld::Remove(MeshRenderer& renderer) { SwapRemove(State().renderers, &renderer); }
void RenderWorld::Add(TextLabel& label) { State().labels.push_back(&label); }
void RenderWorld::Remove(TextLabel& label) { SwapRemove(State().labels, &label); }
void RenderWorld::Add(ParticleSystem& system) { State().particles.push_back(&system); }
void RenderWorld::Remove(ParticleSystem& system) { SwapRemove(State().particles, &system); }
void RenderWorld::Add(TrailRenderer& trail) { State().trails.push_back(&trail); }
void RenderWorld::Remove(TrailRenderer& trail) { SwapRemove(State().trails, &trail); }

}  // namespace engine
