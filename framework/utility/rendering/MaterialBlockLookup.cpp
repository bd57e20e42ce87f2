/*
 * Gathers shader values per renderer and passes them on in batches. The setters go through
 * FetchBlock, which finds or creates the renderer's entry and queues its key once; HandOver then
 * gives each queued block to its renderer and empties the queue. A routine, started by Init from
 * the startup hook, runs HandOver every frame. Entries outlive the hand-over so that their values
 * accumulate, and those of destroyed renderers are removed by HandOver or by a sweep when the map
 * has grown.
 */
#include "framework/utility/rendering/MaterialBlockLookup.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MicroRoutines.h"
#include "engine/core/StaticService.h"
#include "engine/core/Weak.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "framework/services/FrameworkServices.h"

namespace Utility::RenderUtils {
namespace {

using engine::MaterialPropertyBlock;
using engine::MeshRenderer;

struct Entry {
  engine::Weak<MeshRenderer> renderer;
  MaterialPropertyBlock block;
  // True exactly while the entry's key waits in insertQueue, which keeps each key in the queue at
  // most once.
  bool queued = false;
};

std::uint64_t Key(const MeshRenderer& renderer) {
  const engine::ObjectId id = renderer.Id();
  // Generation goes in the upper half, index in the lower: generation 2 with index 5 gives
  // 0x0000000200000005. Widening before the shift keeps the upper bits.
  return (std::uint64_t{id.generation} << 32) | id.index;
}

struct State {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("MaterialBlockLookup");
  std::unordered_map<std::uint64_t, Entry> lookup;  // every renderer changed through here
  std::vector<std::uint64_t> insertQueue;           // changed since the last hand-over
  std::size_t sweepAt = 64;                         // lookup size that triggers a sweep
  engine::RoutineHandle routine;
  void Reset() { *this = State{}; }
};

State& Lookup() { return engine::StaticService<State>::Get(); }

// Entries of destroyed renderers can never be reached again (ids are not reused), so they
// are dropped now and then instead of piling up as stages come and go.
void SweepDestroyed(State& state) {
  // Queued entries are left for HandOver, which erases them itself if their renderer is gone.
  std::erase_if(state.lookup,
                [](const auto& item) { return !item.second.queued && !item.second.renderer; });
  // Doubling the surviving size keeps sweeps rare as the map grows: 100 survivors put the next
  // sweep at 200, while 10 leave it at 64.
  state.sweepAt = std::max<std::size_t>(64, state.lookup.size() * 2);
}

MeshRenderer& At(std::span<MeshRenderer* const> renderers, std::size_t i) {
  if (!renderers[i])
    throw std::invalid_argument("MaterialBlockLookup:: renderer list holds no renderer at index " +
                                std::to_string(i));
  return *renderers[i];
}

}  // namespace

MaterialPropertyBlock& MaterialBlockLookup::FetchBlock(MeshRenderer& renderer) {
  State& state = Lookup();
  const std::uint64_t key = Key(renderer);
  auto it = state.lookup.find(key);
  if (it == state.lookup.end()) {
    // Only a new renderer can trigger the sweep, so repeated changes to a known one cost just the
    // find.
    if (state.lookup.size() >= state.sweepAt) SweepDestroyed(state);
    it = state.lookup.emplace(key, Entry{&renderer, {}, false}).first;
  }
  if (!it->second.queued) {
    it->second.queued = true;
    state.insertQueue.push_back(key);
  }
  // The reference survives later insertions, since unordered_map never moves its elements, and a
  // sweep cannot drop the entry while it is queued.
  return it->second.block;
}

void MaterialBlockLookup::SetFloat(MeshRenderer& renderer, int shaderConst, float value) {
  FetchBlock(renderer).SetFloat(shaderConst, value);
}

void MaterialBlockLookup::SetColor(MeshRenderer& renderer, int shaderConst, glm::vec4 color) {
  FetchBlock(renderer).SetColor(shaderConst, color);
}

void MaterialBlockLookup::SetFloat(std::span<MeshRenderer* const> renderers, int shaderConst,
                                   float value) {
  // Entries are checked as the loop reaches them: a null at index 2 throws after renderers 0 and 1
  // have already been changed.
  for (std::size_t i = 0; i < renderers.size(); ++i) SetFloat(At(renderers, i), shaderConst, value);
}

void MaterialBlockLookup::SetColor(std::span<MeshRenderer* const> renderers, int shaderConst,
                                   glm::vec4 color) {
  for (std::size_t i = 0; i < renderers.size(); ++i) SetColor(At(renderers, i), shaderConst, color);
}

void MaterialBlockLookup::SetPropBlock(std::span<MeshRenderer* const> renderers,
                                       const MaterialPropertyBlock& block) {
  // Bypasses FetchBlock, so nothing is queued and the effect does not wait for the next hand-over.
  for (std::size_t i = 0; i < renderers.size(); ++i) At(renderers, i).SetPropertyBlock(block);
}

void MaterialBlockLookup::HandOver() {
  State& state = Lookup();
  for (const std::uint64_t key : state.insertQueue) {
    auto it = state.lookup.find(key);
    if (it == state.lookup.end()) continue;
    Entry& entry = it->second;
    // Cleared so that the next change queues the renderer again; the block itself keeps its
    // values.
    entry.queued = false;
    if (MeshRenderer* renderer = entry.renderer.Get()) {
      renderer->SetPropertyBlock(entry.block);
    } else {
      entry.block.Clear();
      state.lookup.erase(it);
    }
  }
  state.insertQueue.clear();
}

void MaterialBlockLookup::Init() {
  State& state = Lookup();
  // A second call while the loop is running must not start another one.
  if (engine::MicroRoutines::IsRunning(state.routine)) return;
  state.routine = engine::MicroRoutines::Start(engine::MicroPhase::Frame, HandOverEachFrame());
}

engine::Routine MaterialBlockLookup::HandOverEachFrame() {
  for (;;) {
    // Hands over before waiting, so changes queued before the routine started go out on its first
    // pass.
    HandOver();
    co_await engine::NextFrame{};
  }
}

void InstallMaterialBlockLookup() {
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "MaterialBlockLookup",
                                      &MaterialBlockLookup::Init);
}

}  // namespace Utility::RenderUtils
