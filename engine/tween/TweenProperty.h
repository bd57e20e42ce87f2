#pragma once

namespace engine {

// What a tween moves. Values travel as 3D vectors: scale and local position use x, y, z; UI sizes
// and anchored positions x, y; alphas x.
enum class TweenProperty {
  Scale,             // a scene object's local scale
  LocalPosition,     // a scene object's position in its parent
  Size,              // a UiRect's size delta
  AnchoredPosition,  // a UiRect's anchored position
  GroupAlpha,        // a UiGroup's alpha
  GraphicAlpha,      // a Graphic's colour alpha
  Sequence,          // none: a sequence drives its own tweens
};

}  // namespace engine
