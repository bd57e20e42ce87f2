#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugOptionsContainer.h"

namespace engine {

// The in-game debug options panel's registry: the containers registered with it, their options
// grouped by category. The windowed host draws it; headless, a test or a script calls an
// option by name. Main thread only.
class DebugPanel {
 public:
  // The panel keeps the container until RemoveOptions or the clean start of the next run.
  // Registering the same container twice keeps one entry.
  static void AddOptions(std::shared_ptr<DebugOptionsContainer> container);
  static void RemoveOptions(const DebugOptionsContainer& container);
  static const std::vector<std::shared_ptr<DebugOptionsContainer>>& Containers();

  // The categories of every registered option, each once, in the order they first appear.
  static std::vector<std::string> Categories();

  // Runs the option named `path`: "Category/Name", or just "Name" when one option has that
  // name. An unknown or ambiguous path throws std::invalid_argument naming it and what would
  // fit; nothing runs then. The option's own failure reaches the caller.
  static void Call(std::string_view path);
  static const DebugOption& Find(std::string_view path);

  static void Reset();
};

}  // namespace engine
