#pragma once

#include <cstdint>

// Which pooler a pre-warm entry is meant for.
enum class PoolType : std::int32_t {
  None = 0,
  GenericPooler = 1,
  AutoPooler = 2,
};
