#pragma once

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Template.h"
#include "framework/pooling/PoolData.h"
#include "framework/utility/components/Singleton.h"

// Fills the listed pools at once before the scene's first frame, with inactive copies parked
// at InitializeAtPos, and takes further entries at run time (PoolingExt::AddEntryGeneric,
// AddEntryAuto). A template listed twice is warned about; its first entry is the one used.
class PoolingPreWarmer : public Utility::Singleton<PoolingPreWarmer> {
 public:
  explicit PoolingPreWarmer(std::vector<PoolData> cookObjects = {});

  glm::vec3 InitializeAtPos{2000.f, 2000.f, 2000.f};  // world position of pre-warmed copies

  // Pre-warms the entry now and remembers it: it replaces the template's entry in the lookup
  // and, when the template is listed, its first list entry too.
  void AddPrewarmEntry(PoolData poolData);
  // Sustains the entry's pool at NumberOfObjects waiting copies; nothing for PoolType::None.
  void Prewarm(const PoolData& data);
  // Builds the lookup from the list. An entry without a template throws
  // std::invalid_argument naming its position.
  void InitLookup();
  // Replaces the first list entry of data's template with data; nothing when there is none.
  void FindAndReplaceInList(const PoolData& data);

  const std::vector<PoolData>& CookObjects() const { return _cookObjects; }
  const std::unordered_map<const engine::Template*, PoolData>& Lookup() const { return _lookup; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<PoolData> _cookObjects;
  std::unordered_map<const engine::Template*, PoolData> _lookup;  // first entry per template
};
