/*
 * Turns a list of pre-warm entries into waiting copies by asking PoolingExt to sustain each
 * template's pool. Awake registers the component and indexes the list by template, and Start then
 * fills the pools from that index, so the poolers must be registered before Start runs.
 */
#include "framework/pooling/PoolingPreWarmer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/pooling/PoolingExt.h"

PoolingPreWarmer::PoolingPreWarmer(std::vector<PoolData> cookObjects)
    : _cookObjects(std::move(cookObjects)) {}

void PoolingPreWarmer::Awake() {
  PoolingExt::UseForExtensions(*this);
  InitLookup();
}

void PoolingPreWarmer::Start() {
  // Each template once, in the order of its first appearance, with its first entry.
  std::vector<const engine::Template*> done;
  for (const PoolData& entry : _cookObjects) {
    if (std::find(done.begin(), done.end(), entry.Template) != done.end()) continue;
    done.push_back(entry.Template);
    // The lookup cannot miss here, since InitLookup indexed each listed template in Awake.
    Prewarm(_lookup.at(entry.Template));
  }
}

void PoolingPreWarmer::AddPrewarmEntry(PoolData poolData) {
  // Runs first so that a missing template or pooler throws before the lookup or list changes. The
  // count is a target, not an addition: 4 after an earlier 10 destroys six if all ten still wait.
  Prewarm(poolData);
  auto it = _lookup.find(poolData.Template);
  if (it == _lookup.end()) {
    // An unlisted template is remembered in the lookup only; CookObjects does not show it.
    _lookup.emplace(poolData.Template, poolData);
    return;
  }
  FindAndReplaceInList(poolData);
  it->second = poolData;
}

void PoolingPreWarmer::Prewarm(const PoolData& data) {
  if (!data.Template)
    throw std::invalid_argument(engine::ComponentName(*this) + "Pre-warm entry without a template");
  switch (data.PoolType) {
    case PoolType::AutoPooler:
      PoolingExt::SustainAutoPool(*data.Template, data.NumberOfObjects, InitializeAtPos);
      break;
    case PoolType::GenericPooler:
      PoolingExt::SustainPool(*data.Template, data.NumberOfObjects, InitializeAtPos);
      break;
    case PoolType::None:
      break;
  }
}

void PoolingPreWarmer::InitLookup() {
  RequireTemplates(_cookObjects, *this);
  for (const PoolData& entry : _cookObjects) {
    // emplace leaves an existing key alone: counts 5 then 8 for one template keep 5.
    if (!_lookup.emplace(entry.Template, entry).second)
      engine::Log::Warning(engine::ComponentName(*this) + "Duplicate of template " +
                               entry.Template->Name() + ". Only first one will be used",
                           this);
  }
}

void PoolingPreWarmer::FindAndReplaceInList(const PoolData& data) {
  auto it = std::find_if(_cookObjects.begin(), _cookObjects.end(),
                         [&](const PoolData& entry) { return entry.Template == data.Template; });
  if (it != _cookObjects.end()) *it = data;
}
