#pragma once

#include <string>
#include <string_view>

namespace engine {

// Outside links from a browser page. A browser opens a new window only inside the player's
// own press event, not from a later animation frame, so the page's events open the link a
// press will click (UiEventSystem::LinkOfClick) right in the release's event, and the frame's
// click that then asks for the same link finds it open instead of opening it twice.
class WebLinks {
 public:
  // In a release event: opens `url` now (nothing when empty).
  void OpenFromPress(std::string_view url);
  // Application's opener: true for the link the press opened, once; any other is opened now,
  // which the browser may block outside a press (false then).
  bool Open(std::string_view url);
  // After each frame: a link the press opened that the frame did not ask for is forgotten.
  void EndFrame() { _openedByPress.clear(); }

 private:
  std::string _openedByPress;
};

}  // namespace engine
