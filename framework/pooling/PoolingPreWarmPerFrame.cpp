/*
 * Fills the listed pools in small steps from a routine. Start builds the target counts, then
 * PreloadPerFrame walks a working copy of the list, calls TryToPreload for an entry and drops it
 * once its target is reached. The routine ends when the working copy is empty.
 */
#include "framework/pooling/PoolingPreWarmPerFrame.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/pooling/PoolingExt.h"

PoolingPreWarmPerFrame::PoolingPreWarmPerFrame() : PoolingPreWarmPerFrame(Content{}) {}

PoolingPreWarmPerFrame::PoolingPreWarmPerFrame(Content content)
    : _objectsPerFrame(content.objectsPerFrame),
      _skipFirstFrames(content.skipFirstFrames),
      _cookObjects(std::move(content.cookObjects)) {}

void PoolingPreWarmPerFrame::Start() {
  // Has to run before the routine starts: TryToPreload reads these targets, and a template without
  // one counts as complete.
  InitLookup();
  StartRoutine(PreloadPerFrame());
}

engine::Routine PoolingPreWarmPerFrame::PreloadPerFrame() {
  _objectToPreload = _cookObjects;
  for (std::int32_t i = 0; i < _skipFirstFrames; ++i) co_await engine::NextFrame{};
  while (!_objectToPreload.empty()) {
    if (!PoolingExt::ShouldPreloadOverTime()) {
      co_await engine::NextFrame{};
      continue;
    }
    // Last entry first, so removing the finished ones keeps the walk valid.
    for (std::size_t i = _objectToPreload.size(); i-- > 0;) {
      if (TryToPreload(_objectToPreload[i]))
        _objectToPreload.erase(_objectToPreload.begin() + static_cast<std::ptrdiff_t>(i));
      // Waits after each entry, not after each sweep: with three entries left, each gets a step
      // every third frame. The preload flag is read only between sweeps, so clearing it lets the
      // current sweep finish.
      co_await engine::NextFrame{};
    }
  }
}

bool PoolingPreWarmPerFrame::TryToPreload(const PoolData& poolData) {
  GenericPooler& pooler = GetPoolerByType(poolData);
  const std::int32_t have = pooler.GetTotalObjectCount(*poolData.Template);
  const std::int32_t want = QuantityToSpawnFor(*poolData.Template);
  if (have >= want) return true;
  // The minimum keeps the last step from overshooting. With a target of 25, 10 per step and an
  // empty pool, the calls add 10, 10 and 5, and the fourth returns true.
  pooler.InitializeObjects(*poolData.Template, std::min(_objectsPerFrame, want - have),
                           InitializeAtPos, poolData.PoolType == PoolType::AutoPooler);
  return false;
}

GenericPooler& PoolingPreWarmPerFrame::GetPoolerByType(const PoolData& poolData) const {
  GenericPooler* pooler = nullptr;
  switch (poolData.PoolType) {
    case PoolType::AutoPooler:
      pooler = PoolingExt::AutoPooler();
      break;
    case PoolType::GenericPooler:
      pooler = PoolingExt::GenericPooler();
      break;
    case PoolType::None:
      throw std::out_of_range("PoolingPreWarmPerFrame:: Entry for template \"" +
                              poolData.Template->Name() + "\" names no pooler (PoolType None)");
  }
  if (!pooler)
    throw std::logic_error("PoolingPreWarmPerFrame:: No live pooler registered for template \"" +
                           poolData.Template->Name() + "\"");
  return *pooler;
}

std::int32_t PoolingPreWarmPerFrame::QuantityToSpawnFor(const engine::Template& source) const {
  auto it = _quantityToSpawn.find(&source);
  return it == _quantityToSpawn.end() ? 0 : it->second;
}

void PoolingPreWarmPerFrame::InitLookup() {
  // Checked before the map is touched, so a bad list leaves the targets unchanged.
  RequireTemplates(_cookObjects, *this);
  for (const PoolData& entry : _cookObjects)
    _quantityToSpawn[entry.Template] = entry.NumberOfObjects;
}
