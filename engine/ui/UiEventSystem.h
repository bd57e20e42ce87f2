#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>

#include "engine/core/Subject.h"

namespace engine {

class Button;
class Canvas;
class Graphic;

// Routes the primary pointer to the UI, headless: every frame (in the UI-events slot, right
// after the input poll and before the update systems) it reads the pointer's edges from Input
// and hands them to Process. A hit is the topmost ray-target graphic under the point: canvases by
// sort order, then later in the hierarchy over earlier; only active, enabled graphics with a
// rectangle whose groups all block raycasts are hit, whatever their alpha. A hit graphic's button
// is the nearest button on it or above it; a button clicks when the pointer went down and came up
// over it while it is interactable. A hit on a non-interactable element still blocks whatever lies
// below. Hit tests use UiWalk, one walk per processed frame.
class UiEventSystem {
 public:
  struct Pointer {
    bool down = false;  // went down this frame
    bool held = false;
    bool up = false;          // came up this frame
    glm::vec2 position{0.f};  // screen pixels
  };

  static Graphic* Raycast(glm::vec2 screenPoint);
  static bool IsOverUi(glm::vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }
  // Whether the primary pointer's current position is over a ray target.
  static bool IsPointerOverUi();

  // One frame of pointer state: a press, then a release if both came in the same frame.
  static void Process(const Pointer& pointer);
  static Button* PressedButton();
  // Every click the pointer makes on any button, after that button's own OnClick: the one
  // place a listener hears all of them (the click sound).
  static Subject<>& Clicked();
  // The link a press at `down` released at `up` would open when the frames process it: the
  // Link of the interactable button under both points, empty when there is none. For a host's
  // pointer events between frames; reads the UI as the last frame left it. Valid until the
  // button's link changes.
  static std::string_view LinkOfClick(glm::vec2 down, glm::vec2 up);

  // Canvas bookkeeping, called by Canvas as it is enabled and disabled.
  static void AddCanvas(Canvas& canvas);
  static void RemoveCanvas(Canvas& canvas);
  static void SortCanvases();
  // The enabled canvases, ascending sort order (equal orders in the order they were enabled).
  static std::span<Canvas* const> Canvases();

  static void Reset();
};

}  // namespace engine
