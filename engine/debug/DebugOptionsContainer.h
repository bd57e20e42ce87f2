#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One button of the debug options panel: an operation without arguments, listed under its
// category and labelled with its name.
struct DebugOption {
  std::string category;
  std::string name;
  std::function<void()> call;
};

// A set of debug options registered with the panel as one unit (DebugPanel::AddOptions).
// Subclasses list their operations in their constructor; the list does not change afterwards.
class DebugOptionsContainer {
 public:
  virtual ~DebugOptionsContainer() = default;

  const std::vector<DebugOption>& Options() const { return _options; }

 protected:
  // Names are unique within a category of one container; a repeat throws std::logic_error.
  void AddOption(std::string_view category, std::string_view name, std::function<void()> call);

 private:
  std::vector<DebugOption> _options;
};

}  // namespace engine
