/*
 * Appends options after refusing repeats and empty calls; both checks come before the list is
 * touched, so a throw leaves it unchanged.
 */
#include "engine/debug/DebugOptionsContainer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void DebugOptionsContainer::AddOption(std::string_view category, std::string_view name,
                                      std::function<void()> call) {
  // The same name may appear under two categories.
  const bool taken = std::any_of(_options.begin(), _options.end(), [&](const DebugOption& o) {
    return o.category == category && o.name == name;
  });
  if (taken)
    throw std::logic_error("DebugOptionsContainer:: option '" + std::string(name) +
                           "' is listed twice under '" + std::string(category) + "'");
  // Refused here because calling an empty std::function would throw only once the option is used.
  if (!call)
    throw std::logic_error("DebugOptionsContainer:: option '" + std::string(name) +
                           "' has no operation");
  _options.push_back({std::string(category), std::string(name), std::move(call)});
}

}  // namespace engine
