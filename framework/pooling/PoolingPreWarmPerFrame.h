#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolData.h"

// Fills the listed pools gradually: after skipping the scene's first frames, at most
// objectsPerFrame copies per entry and frame, until each pool holds its listed count (copies
// in use count too). It works only while PoolingExt::ShouldPreloadOverTime is set and waits
// otherwise.
class PoolingPreWarmPerFrame : public engine::Component {
 public:
  struct Content {
    std::vector<PoolData> cookObjects;
    std::int32_t objectsPerFrame = 10;  // most copies made for one entry in one frame
    std::int32_t skipFirstFrames = 10;  // frames to wait before the first step
  };

  PoolingPreWarmPerFrame();
  explicit PoolingPreWarmPerFrame(Content content);

  glm::vec3 InitializeAtPos{2000.f, 2000.f, 2000.f};  // world position of pre-warmed copies

  // One step for the entry; true once its pool holds the target count.
  bool TryToPreload(const PoolData& poolData);
  // The registered pooler the entry's type names. Throws std::out_of_range for
  // PoolType::None and std::logic_error when that pooler is missing or destroyed.
  GenericPooler& GetPoolerByType(const PoolData& poolData) const;
  // The target count for the template: the last listed count, 0 when it is not listed.
  std::int32_t QuantityToSpawnFor(const engine::Template& source) const;
  // Builds the target counts from the list. An entry without a template throws
  // std::invalid_argument naming its position.
  void InitLookup();

  // Entries not yet complete.
  const std::vector<PoolData>& ObjectsToPreload() const { return _objectToPreload; }

 protected:
  void Start() override;

 private:
  engine::Routine PreloadPerFrame();

  std::int32_t _objectsPerFrame;
  std::int32_t _skipFirstFrames;
  std::vector<PoolData> _cookObjects;
  std::unordered_map<const engine::Template*, std::int32_t> _quantityToSpawn;
  std::vector<PoolData> _objectToPreload;
};
