#pragma once

#include <glm/glm.hpp>

namespace engine {
class UiRect;
}

// UI positions as screen pixels (origin bottom-left, +Y up): a UI element's position is where
// its pivot lies on the screen. Flying pieces (coins) move in this space, so a start and a
// destination under different parents or canvases meet on screen.
namespace UiPoint {

glm::vec2 PivotOnScreen(const engine::UiRect& rect);
// Moves the element's transform (its local offset on top of the layout) so that its pivot lies
// on `screenPoint`; a parent scaled to nothing leaves it where it is.
void MovePivotTo(engine::UiRect& rect, glm::vec2 screenPoint);

}  // namespace UiPoint
