#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

// The one walk over the UI that hit-testing and drawing share. It visits the enabled canvases by
// sort order (a nested canvas with its outer one), each depth first in hierarchy order, and
// resolves every active, enabled graphic with a UiRect once into a draw item, so later items lie
// on top of earlier ones. Frames and group states are carried down the walk, so each rectangle
// is computed once per pass instead of up the parent chain for every element.
class UiWalk {
 public:
  // Replaces `items` with the UI as it stands now; reuses the vector's storage, so a steady UI
  // allocates nothing.
  static void Build(std::vector<UiDrawItem>& items);

  // The topmost hit target whose hit rectangle contains `point` (pixels), whatever its alpha;
  // nullptr if none.
  static const UiDrawItem* HitTest(std::span<const UiDrawItem> items, glm::vec2 point);
};

}  // namespace engine
