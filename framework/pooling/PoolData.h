#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "framework/pooling/PoolType.h"

// One pre-warm entry: how many copies of a template a pooler should keep ready.
struct PoolData {
  const engine::Template* Template = nullptr;
  std::int32_t NumberOfObjects = 0;
  ::PoolType PoolType = ::PoolType::None;
};

// Content check of a pre-warm list: an entry without a template throws std::invalid_argument
// naming the owner and the entry's position.
void RequireTemplates(const std::vector<PoolData>& entries, const engine::Component& owner);
