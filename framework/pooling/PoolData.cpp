/*
 * Rejects a pre-warm list at its first entry without a template; an empty list passes, and
 * reported positions count from 0.
 */
#include "framework/pooling/PoolData.h"

#include <stdexcept>
#include <string>


void RequireTemplates(const std::vector<PoolData>& entries, const engine::Component& owner) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].Template)
      throw std::invalid_argument(engine::ComponentName(owner) + "Pre-warm entry " +
                                  std::to_string(i) + " has no template");
}
