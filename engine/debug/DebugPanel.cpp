/*
 * Keeps one process-wide list of option containers in a StaticService and answers lookups by
 * walking it afresh, in registration order. Call goes through Find, which tests a path against
 * each option and throws unless exactly one fits. The list shares ownership, so a container stays
 * alive at least as long as it is registered.
 */
#include "engine/debug/DebugPanel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

struct Added {
  static constexpr ServiceKey kService = kEngineServices.Key("DebugPanel");
  std::vector<std::shared_ptr<DebugOptionsContainer>> added;
  void Reset() { added.clear(); }
};

std::vector<std::shared_ptr<DebugOptionsContainer>>& Registered() {
  return StaticService<Added>::Get().added;
}

// The size test must come before the index: once it holds, the slash position exists and category,
// slash and name cover the path without overlap. "Cheats/Win" has 10 characters, 6 + 1 + 3.
bool Matches(const DebugOption& option, std::string_view path) {
  if (path == option.name) return true;
  return path.size() == option.category.size() + 1 + option.name.size() &&
         path.starts_with(option.category) && path[option.category.size()] == '/' &&
         path.ends_with(option.name);
}

std::string KnownOptions() {
  std::string known;
  for (const auto& container : Registered())
    for (const DebugOption& option : container->Options())
      known += (known.empty() ? "" : ", ") + option.category + "/" + option.name;
  return known.empty() ? "none is registered" : "known: " + known;
}

}  // namespace

void DebugPanel::AddOptions(std::shared_ptr<DebugOptionsContainer> container) {
  if (!container) throw std::invalid_argument("DebugPanel:: no container to add");
  auto& containers = Registered();
  if (std::find(containers.begin(), containers.end(), container) == containers.end())
    containers.push_back(std::move(container));
}

void DebugPanel::RemoveOptions(const DebugOptionsContainer& container) {
  // Matched by address, so an unregistered container changes nothing. If the list held the last
  // owner, the caller's reference is dead afterwards.
  std::erase_if(Registered(), [&](const auto& held) { return held.get() == &container; });
}

const std::vector<std::shared_ptr<DebugOptionsContainer>>& DebugPanel::Containers() {
  return Registered();
}

std::vector<std::string> DebugPanel::Categories() {
  std::vector<std::string> categories;
  for (const auto& container : Registered())
    for (const DebugOption& option : container->Options())
      if (std::find(categories.begin(), categories.end(), option.category) == categories.end())
        categories.push_back(option.category);
  return categories;
}

const DebugOption& DebugPanel::Find(std::string_view path) {
  const DebugOption* found = nullptr;
  // The walk goes on past the first match, so a name shared by two categories is reported as
  // ambiguous instead of the earliest one winning.
  int matches = 0;
  for (const auto& container : Registered())
    for (const DebugOption& option : container->Options())
      if (Matches(option, path)) {
        found = &option;
        ++matches;
      }
  if (matches == 0)
    throw std::invalid_argument("DebugPanel:: no debug option '" + std::string(path) + "' (" +
                                KnownOptions() + ")");
  if (matches > 1)
    throw std::invalid_argument("DebugPanel:: debug option '" + std::string(path) +
                                "' is ambiguous; name it as Category/Name (" + KnownOptions() +
                                ")");
  // Points into the container's own option list, so it is valid only while that container lives.
  return *found;
}

void DebugPanel::Call(std::string_view path) {
  // A copy: the option may change the registry while it runs.
  const auto call = Find(path).call;
  call();
}

void DebugPanel::Reset() { StaticService<Added>::Get().Reset(); }

}  // namespace engine
