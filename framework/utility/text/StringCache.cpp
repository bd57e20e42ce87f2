/*
 * Fills the cache on a miss and estimates its size: with 7 and 12 stored, (4 + 2) + (4 + 4) = 14.
 */
#include "framework/utility/text/StringCache.h"

namespace Utility {

const std::string& StringCache::Add(std::int64_t value) {
  return Entries().emplace(value, std::to_string(value)).first->second;
}

std::int32_t StringCache::CalculateMemory() {
  std::int32_t sum = 0;
  for (const auto& [key, text] : Entries()) sum += 4 + 2 * static_cast<std::int32_t>(text.size());
  return sum;
}

}  // namespace Utility
